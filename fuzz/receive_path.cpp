// The receive path object fed any sequence of bursts, quiet times, resets, port changes and
// clock readings (receive_path_ops.h). It never holds more than its bound, and it hands on
// exactly the telegram a plain model of its buffering predicts.
#include "link/receive_path.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/input_reader.h"
#include "fuzz/receive_path_ops.h"
#include "link/serial_port.h"
#include "link/stored_telegram.h"

#include <QCoreApplication>
#include <optional>
#include <utility>

namespace {

// A line in memory: bytes wait until read; a closed port receives nothing.
class MemoryPort : public serial::SerialPort {
public:
    bool open() override {
        open_ = true;
        return true;
    }
    void close() override {
        open_ = false;
        pending_.clear();
    }
    bool isOpen() const override { return open_; }
    bool write(const QByteArray&) override { return open_; }
    QByteArray readAll() override { return std::exchange(pending_, QByteArray()); }

    // True when the bytes were taken (the port is open).
    bool arrive(const QByteArray& bytes) {
        if (open_)
            pending_ += bytes;
        return open_;
    }

protected:
    void applyDtr() override {}

private:
    bool open_ = false;
    QByteArray pending_;
};

// What the receive path should hold and hand on: the bytes taken from the port, the newest
// kBufferBound of them; the first burst after opening or a reset thrown away.
struct Model {
    QByteArray held;
    QByteArray pending;
    bool firstRead = false;

    void take() {
        held += std::exchange(pending, QByteArray());
        if (held.size() > ReceivePath::kBufferBound)
            held = held.right(ReceivePath::kBufferBound);
    }
};

void ensureApplication() {
    // The quiet timer needs an event dispatcher; it never fires here, the target expires it.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "fuzz_receive_path";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
}

QByteArray toQ(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

} // namespace

namespace fuzz {

int ReceivePathTarget(const std::uint8_t* data, std::size_t size) {
    ensureApplication();
    InputReader in(data, size);
    QDateTime clock(QDate(2007, 7, 4), QTime(15, 17, 38));
    MemoryPort port;
    port.open();
    ReceivePath rx(port, [&clock] { return clock; });
    std::vector<Bytes> stored;
    QObject::connect(&rx, &ReceivePath::telegramStored, [&stored](const Bytes& t) { stored.push_back(t); });
    Model model;

    // The model's read: the burst scanned, echoes dropped, the frame stamped.
    auto modelRead = [&]() -> std::optional<Bytes> {
        if (!port.isOpen())
            return std::nullopt;
        model.take();
        const Bytes burst(model.held.begin(), model.held.end());
        model.held.clear();
        Bytes telegram;
        if (!StoreReceivedFrame(burst, rx.mstrLastSent, clock, telegram))
            return std::nullopt;
        return telegram;
    };

    while (!in.empty()) {
        std::optional<Bytes> expected;
        const std::size_t before = stored.size();
        const int op = in.byte() % kOpCount;
        switch (op) {
        case kOpFeed:
        case kOpArriveQuietly: {
            const QByteArray bytes = toQ(in.bytes(in.byte()));
            if (port.arrive(bytes)) {
                model.pending += bytes;
                if (op == kOpFeed) {
                    model.take();
                    rx.onReceive();
                }
            }
            break;
        }
        case kOpFeedRepeated: {
            const QByteArray chunk = toQ(in.bytes(in.byte()));
            const QByteArray bytes = chunk.repeated(in.byte());
            if (port.arrive(bytes)) {
                model.pending += bytes;
                model.take();
                rx.onReceive();
            }
            break;
        }
        case kOpQuietTimeOver:
            if (!port.isOpen()) {
                model.held.clear();
            } else if (!model.firstRead) {
                model.firstRead = true;
                model.take();
                model.held.clear();
            } else {
                expected = modelRead();
            }
            rx.quietTimeExpired();
            break;
        case kOpRead:
            expected = modelRead();
            rx.read();
            break;
        case kOpReset:
            model.firstRead = false;
            model.held.clear();
            rx.reset();
            FUZZ_CHECK(rx.mblnFirstRead == false, "reset kept the first-read mark");
            break;
        case kOpLastSent:
            rx.mstrLastSent = toQ(in.bytes(in.byte()));
            break;
        case kOpClose:
            port.close();
            model.pending.clear();
            break;
        case kOpOpen:
            port.open();
            break;
        case kOpClock: {
            const Bytes t = in.bytes(7);
            if (t.size() == 7)
                clock = QDateTime(QDate(t[0] * 100 + t[1], t[2], t[3]), QTime(t[4], t[5], t[6]));
            break;
        }
        }
        FUZZ_CHECK(rx.bufferedBytes() <= ReceivePath::kBufferBound,
                   "the receive path holds more than its bound");
        FUZZ_CHECK(rx.bufferedBytes() == model.held.size(),
                   "the receive path holds other bytes than the model");
        FUZZ_CHECK(rx.mblnFirstRead == model.firstRead, "first-read mark differs from the model");
        if (expected) {
            FUZZ_CHECK(stored.size() == before + 1 && stored.back() == *expected,
                       "the receive path handed on another telegram than the model");
        } else {
            FUZZ_CHECK(stored.size() == before, "the receive path handed on a telegram the model drops");
        }
    }
    return 0;
}

} // namespace fuzz
