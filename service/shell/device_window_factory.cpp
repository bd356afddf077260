#include "service/shell/device_window_factory.h"

namespace {

class NoDeviceWindow : public DeviceWindow {
public:
    QWidget* window() override { return nullptr; }
    void DataDecoder(const Bytes&) override {}
    QString SerialNoCaption() const override { return QString(); }
    void StopRequests() override {}
    void DeviceSelection(const QString&) override {}
    CaptionTargets* Captions() override { return nullptr; }
};

DeviceWindowFactory& factory() {
    static DeviceWindowFactory f;
    return f;
}

} // namespace

DeviceWindowFactory SetDeviceWindowFactory(DeviceWindowFactory f) {
    // The old factory is moved out first, so the caller gets it back and can reinstate it.
    DeviceWindowFactory previous = std::move(factory());
    factory() = std::move(f);
    return previous;
}

std::unique_ptr<DeviceWindow> NewDeviceWindow(frmQuenda& startForm) {
    if (factory()) {
        if (auto window = factory()(startForm))
            return window;
    }
    return std::make_unique<NoDeviceWindow>();
}
