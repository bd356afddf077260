#pragma once
// A plug-in polled as the host polls it: what it raises with NotifySend is kept, a block is
// handed over with the host's calls for one telegram, and the send timer is ticked by hand.
#include "plugins/ostrel/cls_ostrel.h"
#include "plugins/ostrel/ostrel_send_queue.h"
#include "plugins/ostrel/tests/ostrel_command_inputs.h"
#include "plugins/ostrel/window/frm_ostrel.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace ostreltest {

class PollingFixture : public ::testing::Test {
protected:
    PollingFixture() { newPlugin(); }

    // A fresh plug-in in place of the one before, its sends kept as before.
    void newPlugin() {
        plugin = std::make_unique<clsOstrel>();
        QObject::connect(plugin.get(), &DisplayPlugin::NotifySend,
                         [this](const std::vector<std::uint8_t>& d) {
                             sent.push_back(d);
                             if (onSend)
                                 onSend(d);
                         });
    }

    frmOstrel* window() const { return plugin->DeviceWindow(); }
    OstrelSendQueue* queue() const { return window()->sendQueue(); }

    void answer(int block, std::uint32_t serial = 258) {
        plugin->FormLanguage(2);
        plugin->DLLSettings(1, 1);
        plugin->DataDecoder(DeviceBlock(block, serial));
    }
    // One tick of the send timer: the code and serial of what went out, {0, 0} for nothing.
    std::pair<int, std::uint32_t> tick() {
        const std::size_t before = sent.size();
        queue()->tmrAutoSend_Timer();
        if (sent.size() == before)
            return {0, 0};
        return RequestOf(sent.back());
    }
    // Answers blocks 1 to 8 as asked.
    void firstPass(std::uint32_t serial = 258) {
        answer(1, serial);
        for (int expected = 2; expected <= 8; ++expected) {
            ASSERT_EQ(tick(), std::make_pair(expected, serial));
            answer(expected, serial);
        }
    }

    std::unique_ptr<clsOstrel> plugin;
    std::vector<Bytes> sent;
    // Called with every send after it is kept.
    std::function<void(const Bytes&)> onSend;
};

} // namespace ostreltest
