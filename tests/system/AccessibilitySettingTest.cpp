// The user's stored accessibility setting against real captures: a capture reads it and never
// writes it, and with accessibility already on it does not wait for a tree to appear.
#include "system/EventPump.h"
#include "system/SelectionService.h"
#include "system/linux/AccessibilityBus.h"
#include "system/linux/LinuxDesktop.h"

#include "support/QtPrinters.h"
#include "support/TextAppProcess.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace quenza {
namespace {

std::optional<QByteArray> gsettings(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("gsettings"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput().trimmed();
}

std::optional<QByteArray> storedSetting()
{
    return gsettings({QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                      QStringLiteral("toolkit-accessibility")});
}

bool store(bool enabled)
{
    return gsettings({QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                      QStringLiteral("toolkit-accessibility"),
                      enabled ? QStringLiteral("true") : QStringLiteral("false")})
        .has_value();
}

// The real event loop, noting each wait the capture asks for.
class NotingPump final : public EventPump {
public:
    explicit NotingPump(EventPump& pump) : m_pump(pump) {}
    double now() const override { return m_pump.now(); }
    void runOnce(double maxSeconds) override
    {
        waits.push_back(maxSeconds);
        m_pump.runOnce(maxSeconds);
    }
    std::vector<double> waits;

private:
    EventPump& m_pump;
};

TEST(AccessibilitySetting, CapturesLeaveTheStoredSettingAsTheUserHasIt)
{
    LinuxDesktop desktop;
    const DesktopPorts real = desktop.ports();
    test::TextAppProcess app;
    ASSERT_TRUE(app.start(QStringLiteral(QUENZA_TEXTAPP_PATH)));
    ASSERT_TRUE(app.focus());
    const std::optional<QByteArray> original = storedSetting();
    ASSERT_TRUE(original) << "gsettings cannot read the setting";

    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "switched on" : "switched off");
        ASSERT_TRUE(store(enabled));
        ASSERT_EQ(storedSetting(), enabled ? "true" : "false") << "the setting is not stored (dconf)";
        // The session's switch follows the stored setting.
        ASSERT_TRUE(QTest::qWaitFor([&] { return AccessibilityBus::isEnabled() == enabled; }, 5000));

        ASSERT_EQ(app.command(QStringLiteral("select-view 5 4")), "ok");
        NotingPump pump(real.pump);
        const DesktopPorts ports{real.accessibility, real.clipboard, real.keyboard,
                                 real.focus,         pump,           real.primary};
        Selection selection;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (selection = SelectionService::capture(ports)).text == u"only"; }, 5000));
        EXPECT_EQ(selection.focusedEditable, false);
        pump.waits.clear();
        selection = SelectionService::capture(ports);
        EXPECT_EQ(selection.text, QStringLiteral("only"));
        ASSERT_TRUE(selection.diag);
        EXPECT_FALSE(selection.diag->manualAX);
        // No poll for an editable element: nothing was switched on that could bring one.
        EXPECT_EQ(std::count(pump.waits.begin(), pump.waits.end(), 0.04), 0);

        EXPECT_EQ(storedSetting(), enabled ? "true" : "false");
        EXPECT_EQ(AccessibilityBus::isEnabled(), enabled);
    }
    store(*original == "true");
}

} // namespace
} // namespace quenza
