// What the print library's stand-in needs.
int PrintStandInNeed();

int PrintStandInNeed() {
    return 1;
}
