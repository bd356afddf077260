// devsim: a simulated detector on one end of a pseudo-terminal pair. The host opens the
// other end as its serial port. See README.md for the command line.
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/drelm1_telegram.h"
#include "tools/devsim/drelma_telegram.h"
#include "tools/devsim/drelmkes_telegram.h"
#include "tools/devsim/ostrel_device.h"
#include "tools/devsim/pty_pair.h"
#include "tools/devsim/quenda_device.h"
#include "tools/devsim/quenda_telegrams.h"

#include "link/hex_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Everything main reads from the command line. Main's if/else chain sets at most one of drelma,
// drelm1, drelmkes, ostrel and quenda; telegram() falls back to the fixed telegram only when none
// is set.
struct Options {
    int device = 12;
    // The fixed frame, read from a telegram file or taken from DefaultFrame. It is used only when
    // no player or line object is set; if it is empty, send drops it, so nothing goes out.
    Bytes telegram;
    // 0 means no periodic sending; main stores only positive periods here.
    int everyMs = 0;
    int answerDelayMs = 30;
    // Cleared by --silent and by the mute command. It only holds back answers: frames are still
    // handed to the device 7 and 10 objects while muted.
    bool answerProbes = true;
    bool echo = false;
    // Empty means the record goes to stdout.
    QString recordPath;
    // Used for the first open and again by comeBack, so a reappearing device shows up behind the
    // same link.
    QString linkPath;
    // Device 12, 6, 5, 8 or 9 without a telegram file: telegrams built from named fields.
    std::shared_ptr<devsim::DrelmaPlayer> drelma;
    // Device 1 without a telegram file: a single detector built from named fields.
    std::shared_ptr<devsim::Drelm1Player> drelm1;
    // Device 2 without a telegram file: two detector modules built from named fields.
    std::shared_ptr<devsim::DrelmKesPlayer> drelmkes;
    // Device 7: one to three devices answering each read request with the block asked for.
    std::shared_ptr<devsim::OstrelLine> ostrel;
    // Device 10: one or more devices on the line, each answering the requests for its serial.
    std::vector<std::shared_ptr<devsim::QuendaDevice>> quenda;
};

// Devices on one line answer the search probe one after another, each in a burst of its own
// (the service program takes the last frame of a burst, and a burst ends after 321 ms quiet).
constexpr int kProbeAnswerSpacingMs = 450;
// How long `vanish` keeps the device away unless told.
constexpr int kDefaultVanishMs = 3000;

// The devices of number 10 of a "--serials" list (default one device of serial 100234); empty
// with a message for a bad number.
std::vector<std::shared_ptr<devsim::QuendaDevice>> QuendaDevices(const QString& text, QString& error) {
    // Empty items are skipped, so an unset option, "" or ",," all fall back to the single default
    // serial.
    QStringList list = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (list.isEmpty())
        list << QString::number(devsim::kQuendaSerial);
    std::vector<std::shared_ptr<devsim::QuendaDevice>> devices;
    for (const QString& item : list) {
        bool isNumber = false;
        // A decimal number, checked against 0xFFFFFFFF so the cast below cannot lose bits;
        // "4294967296" is rejected.
        const qulonglong serial = item.trimmed().toULongLong(&isNumber);
        if (!isNumber || serial > 0xFFFFFFFFULL) {
            error = QStringLiteral("bad serial number %1").arg(item);
            // The first bad item discards the whole list. Callers treat an empty result as the
            // error, which works because a list that parses is never empty.
            return {};
        }
        devices.push_back(std::make_shared<devsim::QuendaDevice>(std::uint32_t(serial)));
    }
    return devices;
}

// Plays one device on the master side of the pseudo-terminal. It gathers received bytes into
// frames, answers probes after a delay, sends on demand or on a period, and runs the stdin
// commands, including taking the line away and bringing it back.
class Simulator : public QObject {
public:
    // pty_ is only referenced, so the PtyPair must outlive the simulator; main keeps it in scope
    // around app.exec().
    Simulator(devsim::PtyPair& pty, Options options) : pty_(pty), o_(std::move(options)) {
        // rx_ is parented to this object; vanish deletes it and comeBack creates a new one for the
        // reopened descriptor.
        rx_ = new QSocketNotifier(pty_.masterFd(), QSocketNotifier::Read, this);
        connect(rx_, &QSocketNotifier::activated, this, [this] { onReadable(); });
        // Single shot, restarted by every received chunk. It fires 300 ms after the last chunk and
        // logs any bytes that never became a frame.
        quiet_.setSingleShot(true);
        quiet_.setInterval(300);
        connect(&quiet_, &QTimer::timeout, this, [this] { flushIncomplete(); });
        // The periodic timer keeps running while the device has vanished; send drops those
        // telegrams.
        if (o_.everyMs > 0) {
            periodic_.setInterval(o_.everyMs);
            connect(&periodic_, &QTimer::timeout, this, [this] { send(telegram(), "periodic"); });
            periodic_.start();
        }
        if (!o_.recordPath.isEmpty()) {
            record_.setFileName(o_.recordPath);
            // If the record file cannot be opened, record_ stays closed and note falls back to
            // stdout.
            if (!record_.open(QIODevice::Append | QIODevice::Text))
                std::fprintf(stderr, "devsim: cannot write %s\n", qPrintable(o_.recordPath));
        }
        in_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(in_, &QSocketNotifier::activated, this, [this] { onInput(); });
    }

private:
    // The telegram to send now (a player of named fields builds a fresh one each time).
    Bytes telegram() {
        // Devices 7 and 10 send block 1 of the line or of the first device; the field players
        // build a new frame on every call, which advances their tick.
        if (o_.ostrel)
            return o_.ostrel->BlockFrame(1);
        if (!o_.quenda.empty())
            return o_.quenda.front()->BlockFrame(1);
        if (o_.drelm1)
            return o_.drelm1->nextFrame();
        if (o_.drelmkes)
            return o_.drelmkes->nextFrame();
        return o_.drelma ? o_.drelma->nextFrame() : o_.telegram;
    }

    void log(const QString& kind, const Bytes& bytes) {
        note(kind + QStringLiteral(": ") + StringToHex(bytes).trimmed());
    }

    // One line of the record, after the time.
    void note(const QString& what) {
        // Time of day to the millisecond, so gaps between in and out lines can be read off the
        // record.
        const QString line =
            QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QLatin1Char(' ') + what;
        if (record_.isOpen()) {
            // Flushed after every line so the file can be followed while the simulator runs.
            record_.write(line.toUtf8() + '\n');
            record_.flush();
        } else {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        }
    }

    void send(const Bytes& bytes, const char* why) {
        // A vanished device sends nothing.
        if (bytes.empty() || vanished_)
            return;
        // A failed write is reported on stderr and left out of the record.
        if (!pty_.write(bytes)) {
            std::fprintf(stderr, "devsim: write failed\n");
            return;
        }
        log(QStringLiteral("out (%1)").arg(QLatin1String(why)), bytes);
    }

    void onReadable() {
        Bytes chunk;
        // A false read means the other end is gone for good, while an empty chunk just means
        // nothing arrived this time.
        if (!pty_.read(chunk)) {
            // Nothing more can be read (the other end is gone for good): stop listening.
            rx_->setEnabled(false);
            return;
        }
        if (chunk.empty())
            return;
        // The echo goes straight to the pseudo-terminal before any framing, so it is not logged.
        if (o_.echo)
            pty_.write(chunk);
        // Chunks are gathered in buffer_ because a frame can arrive over several reads. Bytes that
        // TakeFrames leaves in buffer_ wait for the next chunk or for the quiet timer.
        buffer_.insert(buffer_.end(), chunk.begin(), chunk.end());
        Bytes junk;
        for (const Bytes& frame : devsim::TakeFrames(buffer_, junk)) {
            log(QStringLiteral("in"), frame);
            if (o_.ostrel) {
                // Answer sees every frame even while muted; only the sending waits on
                // answerProbes.
                if (const auto answer = o_.ostrel->Answer(frame); answer && o_.answerProbes)
                    QTimer::singleShot(o_.answerDelayMs, this, [this, a = *answer] { send(a, "answer"); });
                continue;
            }
            if (!o_.quenda.empty()) {
                // Each device answers its own requests; the probe gets an answer from every one.
                int k = 0;
                // Write commands reach the device even while it is muted.
                for (const auto& device : o_.quenda) {
                    if (const auto answer = device->Receive(frame); answer && o_.answerProbes) {
                        QTimer::singleShot(o_.answerDelayMs + k * kProbeAnswerSpacingMs, this,
                                           [this, a = *answer] { send(a, "answer"); });
                        ++k;
                    }
                }
            } else if (o_.device == 10) {
                // Device 10 answers its probe and its read requests block by block.
                if (const auto answer =
                        o_.answerProbes ? devsim::QuendaAnswer(frame, devsim::kQuendaSerial) : std::nullopt)
                    QTimer::singleShot(o_.answerDelayMs, this, [this, a = *answer] { send(a, "answer"); });
            } else if (o_.answerProbes && devsim::IsProbeFor(o_.device, frame)) {
                // The answer is built when the probe arrives, not when it is sent, so a player's
                // tick advances once per answered probe.
                const Bytes answer = telegram();
                QTimer::singleShot(o_.answerDelayMs, this, [this, answer] { send(answer, "answer"); });
            }
        }
        if (!junk.empty())
            log(QStringLiteral("in (no frame)"), junk);
        quiet_.start();
    }

    // The device goes away: the pseudo-terminal closes (the program on the other end sees its
    // port fail, as when an adapter is pulled) and after ms a new one appears behind the same
    // --link path.
    void vanish(int ms) {
        // A second vanish is ignored, so only one comeBack is ever pending.
        if (vanished_)
            return;
        vanished_ = true;
        // The notifier goes before the descriptor closes, so nothing watches a closed descriptor.
        delete rx_;
        rx_ = nullptr;
        quiet_.stop();
        // A partial frame from the old line must not join bytes read on the new one.
        buffer_.clear();
        pty_.close();
        note(QStringLiteral("vanished"));
        QTimer::singleShot(ms, this, [this] { comeBack(); });
    }

    void comeBack() {
        QString error;
        // If reopening fails, the program ends with exit code 1.
        if (!pty_.open(o_.linkPath, error)) {
            std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
            QCoreApplication::exit(1);
            return;
        }
        vanished_ = false;
        rx_ = new QSocketNotifier(pty_.masterFd(), QSocketNotifier::Read, this);
        connect(rx_, &QSocketNotifier::activated, this, [this] { onReadable(); });
        // The new slave path is printed just as at startup, so a script can find the device again.
        std::printf("pty %s\n", qPrintable(pty_.slavePath()));
        std::fflush(stdout);
        note(QStringLiteral("back on ") + pty_.slavePath());
    }

    // Another device of the same family takes the place of this one at the same link, as when
    // the technician carries the adapter to the next detector: the line goes away for ms, and
    // what comes back answers with the new serial numbers (devices 7 and 10).
    void replace(const QString& args) {
        // Expects exactly "MS SERIALS", so the serial list itself must contain no spaces.
        const QStringList parts = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = parts.size() == 2;
        const int ms = ok ? parts[0].toInt(&ok) : 0;
        // Refused while vanished, because vanish would return early and the swap would happen
        // without the line going away. It is also refused for devices other than 7 and 10.
        if (!ok || ms < 0 || vanished_ || (!o_.ostrel && o_.quenda.empty())) {
            std::fprintf(stderr, "devsim: replace MS SERIALS (devices 7 and 10, while on the line)\n");
            return;
        }
        QString error;
        if (o_.ostrel) {
            // The list is parsed before vanishing, so a bad list leaves the current device on the
            // line untouched.
            const auto numbers = devsim::OstrelLine::ParseSerials(parts[1], error);
            if (!numbers) {
                std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
                return;
            }
            vanish(ms);
            // The new line object starts fresh: the old one, with whatever was set on it, is
            // dropped.
            o_.ostrel = std::make_shared<devsim::OstrelLine>(*numbers);
        } else {
            auto devices = QuendaDevices(parts[1], error);
            if (devices.empty()) {
                std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
                return;
            }
            vanish(ms);
            // As for device 7, the old devices and their set fields are dropped for the new list.
            o_.quenda = std::move(devices);
        }
        note(QStringLiteral("replaced by ") + parts[1]);
    }

    void flushIncomplete() {
        if (buffer_.empty())
            return;
        log(QStringLiteral("in (no frame)"), buffer_);
        buffer_.clear();
    }

    void onInput() {
        char buf[4096];
        // A read of 0 or less, meaning end of input or an error, stops stdin watching. The
        // pseudo-terminal side keeps running until quit.
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            // End of the commands (or none given): keep simulating.
            in_->setEnabled(false);
            return;
        }
        // A partial line stays in input_ until its newline arrives; several lines in one read are
        // run in order.
        input_.append(buf, n);
        qsizetype nl;
        while ((nl = input_.indexOf('\n')) >= 0) {
            // Trimming also drops a trailing carriage return, so CRLF input works.
            const QString cmd = QString::fromLocal8Bit(input_.left(nl)).trimmed();
            input_.remove(0, nl + 1);
            onCommand(cmd);
        }
    }

    void onCommand(const QString& cmd) {
        // Only the bare word "send" sends the current telegram; "send FILE" is matched further
        // down.
        if (cmd == QStringLiteral("send")) {
            send(telegram(), "request");
        } else if (cmd.startsWith(QStringLiteral("set ")) && !o_.quenda.empty()) {
            QString error;
            for (const auto& device : o_.quenda) {
                if (!device->set(cmd.mid(4), error)) {
                    std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
                    break;
                }
            }
        } else if (cmd.startsWith(QStringLiteral("set ")) &&
                   (o_.drelma || o_.ostrel || o_.drelm1 || o_.drelmkes)) {
            QString error;
            const QString fields = cmd.mid(4);
            // drelm1 comes last because the outer condition guarantees that one of the four is
            // set.
            if (!(o_.drelma     ? o_.drelma->set(fields, error)
                  : o_.ostrel   ? o_.ostrel->set(fields, error)
                  : o_.drelmkes ? o_.drelmkes->set(fields, error)
                                : o_.drelm1->set(fields, error)))
                std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
        } else if (cmd.startsWith(QStringLiteral("send "))) {
            const QString path = cmd.mid(5).trimmed();
            if (const auto frame = devsim::ReadTelegramFile(path))
                send(*frame, "request");
            else
                std::fprintf(stderr, "devsim: cannot read %s\n", qPrintable(path));
        } else if (cmd.startsWith(QStringLiteral("hex "))) {
            if (auto data = devsim::ParseHexText(cmd.mid(4)))
                send(*data, "raw");
            else
                std::fprintf(stderr, "devsim: bad hex\n");
        } else if (cmd == QStringLiteral("vanish") || cmd.startsWith(QStringLiteral("vanish "))) {
            bool ok = true;
            // mid(6) of the bare "vanish" is empty, which gives the 3000 ms default; "vanish 500"
            // gives 500. A negative or non-numeric time prints the usage.
            const QString arg = cmd.mid(6).trimmed();
            const int ms = arg.isEmpty() ? kDefaultVanishMs : arg.toInt(&ok);
            if (ok && ms >= 0)
                vanish(ms);
            else
                std::fprintf(stderr, "devsim: vanish [MS]\n");
        } else if (cmd.startsWith(QStringLiteral("replace "))) {
            replace(cmd.mid(8).trimmed());
        } else if (cmd == QStringLiteral("mute") || cmd == QStringLiteral("unmute")) {
            // Muting affects only answers to frames received; "send", "hex" and the periodic
            // telegram still go out.
            o_.answerProbes = cmd == QStringLiteral("unmute");
        } else if (cmd == QStringLiteral("quit") || cmd == QStringLiteral("close")) {
            QCoreApplication::quit();
        } else if (!cmd.isEmpty()) {
            // Empty lines are ignored; any other unknown command prints the command list.
            std::fprintf(stderr, "devsim: commands: send | send FILE | set NAME=VALUE ... | hex XX XX ... | "
                                 "mute | unmute | vanish [MS] | replace MS SERIALS | quit\n");
        }
    }

    devsim::PtyPair& pty_;
    Options o_;
    // Null while the device has vanished.
    QSocketNotifier* rx_ = nullptr;
    QSocketNotifier* in_ = nullptr;
    QTimer quiet_;
    QTimer periodic_;
    QFile record_;
    // Received bytes not yet taken as a frame.
    Bytes buffer_;
    // Stdin bytes up to the next newline.
    QByteArray input_;
    // Set by vanish, cleared by comeBack. While set, send drops everything and replace is refused.
    bool vanished_ = false;
};

} // namespace

// Parses the options into Options, builds the player or line object for the chosen device, opens
// the pseudo-terminal and runs the event loop until quit.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("devsim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated detector on a pseudo-terminal. Prints \"pty <path>\" when ready.\n"
        "Commands on stdin: send | send FILE | set NAME=VALUE ... (devices 12, 6, 5, 8, 9, 7, 1, 2 and 10) | "
        "hex XX "
        "XX ... | mute | unmute | vanish [MS] | replace MS SERIALS | quit"));
    parser.addHelpOption();
    QCommandLineOption device({QStringLiteral("d"), QStringLiteral("device")},
                              QStringLiteral("Device number to play (default 12)."), QStringLiteral("N"),
                              QStringLiteral("12"));
    QCommandLineOption telegram({QStringLiteral("t"), QStringLiteral("telegram")},
                                QStringLiteral("Telegram file to send (\"&HXX \" groups as in data files)."),
                                QStringLiteral("FILE"));
    QCommandLineOption every({QStringLiteral("e"), QStringLiteral("every")},
                             QStringLiteral("Also send the telegram every MS milliseconds."),
                             QStringLiteral("MS"));
    QCommandLineOption delay(QStringLiteral("answer-delay"),
                             QStringLiteral("Milliseconds between a probe and the answer (default 30)."),
                             QStringLiteral("MS"), QStringLiteral("30"));
    QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Do not answer the idle probes."));
    QCommandLineOption echo(QStringLiteral("echo"), QStringLiteral("Echo every received byte back."));
    QCommandLineOption record({QStringLiteral("r"), QStringLiteral("record")},
                              QStringLiteral("Append what is received and sent to FILE (default stdout)."),
                              QStringLiteral("FILE"));
    QCommandLineOption link({QStringLiteral("l"), QStringLiteral("link")},
                            QStringLiteral("Create a symbolic link PATH to the pseudo-terminal."),
                            QStringLiteral("PATH"));
    QCommandLineOption lively(
        QStringLiteral("lively"),
        QStringLiteral(
            "Devices 12, 6, 5, 8, 9, 1 and 2: smoke level, air flow and messages move with every telegram."));
    QCommandLineOption serials(
        QStringLiteral("serials"),
        QStringLiteral(
            "Devices 7 and 10: the serial numbers of the devices on the line, e.g. \"100234,100235,100236\" "
            "(device 7: one to three, default 258, answering the probes in turn; device 10: "
            "default 100234)."),
        QStringLiteral("LIST"));
    QCommandLineOption set(QStringLiteral("set"),
                           QStringLiteral("Devices 12, 6, 5, 8, 9, 7, 1, 2 and 10: telegram fields, e.g. "
                                          "\"modules=1 m1.smoke=300\" (see README)."),
                           QStringLiteral("FIELDS"));
    parser.addOptions({device, telegram, every, delay, silent, echo, record, link, lively, set, serials});
    parser.process(app);

    Options o;
    bool ok = false;
    o.device = parser.value(device).toInt(&ok);
    // The device number must fit in one byte, 0 to 255.
    if (!ok || o.device < 0 || o.device > 255) {
        std::fprintf(stderr, "devsim: bad device number\n");
        return 2;
    }
    // A telegram file wins over every generated device, so --lively, --set and --serials are then
    // rejected below.
    if (parser.isSet(telegram)) {
        const auto frame = devsim::ReadTelegramFile(parser.value(telegram));
        if (!frame) {
            std::fprintf(stderr, "devsim: cannot read telegram file %s\n",
                         qPrintable(parser.value(telegram)));
            return 2;
        }
        o.telegram = *frame;
    } else if (const devsim::DrelmaLayout* layout = devsim::FieldLayoutOf(o.device)) {
        o.drelma = std::make_shared<devsim::DrelmaPlayer>(parser.isSet(lively), *layout);
        // Each --set is all or nothing. Overrides are applied in the order given, so with "--set
        // m1.smoke=300 --set m1.smoke=500" the device plays 500.
        for (const QString& fields : parser.values(set)) {
            QString error;
            if (!o.drelma->set(fields, error)) {
                std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
                return 2;
            }
        }
    } else if (o.device == 1) {
        o.drelm1 = std::make_shared<devsim::Drelm1Player>(parser.isSet(lively));
        for (const QString& fields : parser.values(set)) {
            QString error;
            if (!o.drelm1->set(fields, error)) {
                std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
                return 2;
            }
        }
    } else if (o.device == 2) {
        o.drelmkes = std::make_shared<devsim::DrelmKesPlayer>(parser.isSet(lively));
        for (const QString& fields : parser.values(set)) {
            QString error;
            if (!o.drelmkes->set(fields, error)) {
                std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
                return 2;
            }
        }
    } else if (o.device == 10) {
        QString error;
        // An unset --serials gives an empty value, which QuendaDevices turns into the one default
        // device.
        o.quenda = QuendaDevices(parser.value(serials), error);
        if (o.quenda.empty()) {
            std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
            return 2;
        }
        // Every --set is applied to every device on the line; the first failure ends the program
        // with code 2.
        for (const QString& fields : parser.values(set)) {
            QString error;
            for (const auto& d : o.quenda) {
                if (!d->set(fields, error)) {
                    std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
                    return 2;
                }
            }
        }
    } else if (o.device == 7) {
        std::vector<std::uint32_t> numbers{devsim::OstrelDevice::kDefaultSerial};
        if (parser.isSet(serials)) {
            QString error;
            const auto parsed = devsim::OstrelLine::ParseSerials(parser.value(serials), error);
            if (!parsed) {
                std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
                return 2;
            }
            numbers = *parsed;
        }
        o.ostrel = std::make_shared<devsim::OstrelLine>(numbers);
        for (const QString& fields : parser.values(set)) {
            QString error;
            if (!o.ostrel->set(fields, error)) {
                std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
                return 2;
            }
        }
    } else {
        // Any other device number plays a fixed default frame.
        o.telegram = devsim::DefaultFrame(o.device);
    }
    // Rejects options the chosen device cannot use, for example "-d 7 --lively", or "--serials"
    // with device 12.
    if ((!o.drelma && !o.drelm1 && !o.drelmkes && parser.isSet(lively)) ||
        (!o.drelma && !o.ostrel && !o.drelm1 && !o.drelmkes && o.quenda.empty() && parser.isSet(set)) ||
        (!o.ostrel && o.quenda.empty() && parser.isSet(serials))) {
        std::fprintf(stderr,
                     "devsim: --lively is for devices 12, 6, 5, 8, 9, 1 and 2, --set for these, 7 and "
                     "10, --serials for 7 and 10, without a telegram file\n");
        return 2;
    }
    if (parser.isSet(every)) {
        o.everyMs = parser.value(every).toInt(&ok);
        if (!ok || o.everyMs <= 0) {
            std::fprintf(stderr, "devsim: bad period\n");
            return 2;
        }
    }
    // A negative or non-numeric answer delay becomes 0.
    o.answerDelayMs = qMax(0, parser.value(delay).toInt());
    o.answerProbes = !parser.isSet(silent);
    o.echo = parser.isSet(echo);
    o.recordPath = parser.value(record);
    o.linkPath = parser.value(link);

    devsim::PtyPair pty;
    pty.removeLinkOnSignals();
    QString error;
    if (!pty.open(o.linkPath, error)) {
        std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
        return 1;
    }
    // "pty <path>" is printed only once the pseudo-terminal is open, as the help text promises.
    std::printf("pty %s\n", qPrintable(pty.slavePath()));
    std::fflush(stdout);

    // The simulator is destroyed before pty, which was declared first, so the reference it holds
    // stays valid.
    Simulator sim(pty, o);
    const int rc = app.exec();
    pty.close();
    return rc;
}
