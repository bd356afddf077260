#include "service/device_window/help_topics.h"

bool HelpTopicTable::contains(std::int16_t topic) {
    return (topic >= 0 && topic <= 29) || (topic >= 31 && topic <= 34) || topic == 40 || topic == 41 ||
           (topic >= 51 && topic <= 58);
}
