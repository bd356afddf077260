// The device window's layout in all four languages: every visible text fits its control,
// no two visible controls overlap, and the five tab captions fit the tab bar. With
// DRELMA_SCREENSHOT_DIR set, the test also saves a picture of every tab per language.
#include "plugins/drelma/cls_drelma.h"

#include "plugins/drelma/frm_drelma.h"
#include "plugins/drelma/tests/drelma_telegram_fixture.h"
#include "testsupport/test_support.h"

#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The widest values the decoders can write, so the check covers real readings.
void FillWidestValues(frmDrelma& w, clsDrelma& plugin) {
    for (int i = 0; i < 2; ++i) {
        w.lblRauchpegel(i)->setText(QStringLiteral("-88.888 %/ft"));
        w.lblLuft(i)->setText(QStringLiteral("-100 %"));
        w.lblMelderZustand(i)->setText(QStringLiteral("-100 %"));
        w.lblLuftTemperatur(i)->setText(QStringLiteral("-148.0 °F"));
        w.lblEmpfindlichkeit(i)->setText(QStringLiteral("65.535 %/ft"));
        w.lblAlarmVerzZeit(i)->setText(QStringLiteral("255 s"));
        w.lblStoerSchwelle(i)->setText(plugin.LanguageText(51));
        w.lblStoerVerzZeit(i)->setText(QStringLiteral("1092 min"));
        w.lblSpeicher(i)->setText(plugin.LanguageText(52));
        w.lblFilter(i)->setText(plugin.LanguageText(53));
        w.lblSoftwareNr(i)->setText(QStringLiteral("65535.255.255"));
        w.lblSerNr(i)->setText(QStringLiteral("4294967295"));
        w.lblAPSoftware(i)->setText(QStringLiteral("65535.255.255"));
    }
}

bool InClientArea(const frmDrelma& w, const QWidget* widget) {
    if (!w.centralWidget()->isAncestorOf(widget))
        return false;
    const QRect r(widget->mapTo(w.centralWidget(), QPoint(0, 0)), widget->size());
    return w.centralWidget()->rect().contains(r);
}

// Texts that do not fit, as "name: text" lines.
QStringList ClippedTexts(const frmDrelma& w) {
    QStringList clipped;
    for (FormLabel* l : w.findChildren<FormLabel*>()) {
        if (l->isHidden() || l->text().isEmpty() || !InClientArea(w, l))
            continue;
        const QRect inner = l->contentsRect();
        const QFontMetrics fm(l->font());
        bool fits;
        if (l->wordWrap())
            fits = l->heightForWidth(inner.width()) <= inner.height();
        else
            fits = fm.horizontalAdvance(l->text()) <= inner.width() && fm.height() <= inner.height();
        if (!fits)
            clipped << l->text();
    }
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        if (!InClientArea(w, b))
            continue;
        if (QFontMetrics(b->font()).horizontalAdvance(b->text()) + 12 > b->width())
            clipped << b->text();
    }
    return clipped;
}

// Pairs of visible sibling controls that overlap where the design does not lay one on the other.
QStringList Overlaps(const frmDrelma& w) {
    QStringList overlaps;
    auto exempt = [&](QWidget* a, QWidget* b) {
        for (int i = 0; i < 2; ++i) {
            // Drawn on the module picture on purpose.
            if (a == w.imgModul(i) || b == w.imgModul(i))
                return true;
            // The level markers move over each other with the thresholds.
            const std::set<QWidget*> markers = {w.fraFireAlarm(i), w.fraActionAlarm(i), w.fraInfoAlarm(i)};
            if (markers.count(a) && markers.count(b))
                return true;
        }
        return false;
    };
    for (QWidget* parent : w.findChildren<QWidget*>()) {
        if (!InClientArea(w, parent))
            continue;
        QList<QWidget*> kids;
        for (QObject* o : parent->children()) {
            auto* k = qobject_cast<QWidget*>(o);
            if (k && !k->isHidden() && !k->isWindow() && InClientArea(w, k))
                kids << k;
        }
        for (int a = 0; a < kids.size(); ++a) {
            for (int b = a + 1; b < kids.size(); ++b) {
                if (kids[a]->geometry().intersects(kids[b]->geometry()) && !exempt(kids[a], kids[b]))
                    overlaps << QStringLiteral("%1 / %2").arg(kids[a]->metaObject()->className(),
                                                              kids[b]->metaObject()->className()) +
                                    QStringLiteral(" at %1,%2").arg(kids[a]->x()).arg(kids[a]->y());
            }
        }
    }
    return overlaps;
}

// With DRELMA_SCREENSHOT_DIR set: a picture of every tab, named <name>_tab<t>.png.
void SaveTabPictures(frmDrelma& w, const QString& name) {
    const QString shots = qEnvironmentVariable("DRELMA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    for (int t = 0; t < 5; ++t) {
        w.SSTab1->setCurrentIndex(t);
        QTest::qWait(20);
        w.grab().save(QStringLiteral("%1/%2_tab%3.png").arg(shots, name).arg(t));
    }
    w.SSTab1->setCurrentIndex(0);
}

} // namespace

TEST(FrmDrelmaLayout, EveryLanguageFitsWithoutOverlaps) {
    testsupport::DialogRecorder dialogs;
    clsDrelma plugin;
    frmDrelma* w = plugin.DeviceWindow();
    for (int language = 1; language <= 4; ++language) {
        plugin.FormLanguage(language);
        plugin.DLLSettings(1, 1);
        FillWidestValues(*w, plugin);
        w->setWindowTitle(plugin.LanguageText(0) + QStringLiteral(" - [07/04/2007 3:17:38 PM]"));
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_EQ(ClippedTexts(*w), QStringList()) << "language " << language;
        EXPECT_EQ(Overlaps(*w), QStringList()) << "language " << language;
        // The tab row fits, and every caption fits its tab (on two lines at most).
        WrappingTabBar* bar = w->SSTab1->wrappingTabBar();
        EXPECT_LE(bar->sizeHint().width(), w->SSTab1->width()) << "language " << language;
        for (int t = 0; t < 5; ++t) {
            const QRect room = bar->captionRect(t);
            const QRect need = QFontMetrics(bar->font())
                                   .boundingRect(room, Qt::AlignCenter,
                                                 bar->wrappedCaption(w->SSTab1->tabText(t), room.width()));
            EXPECT_TRUE(room.contains(need))
                << "language " << language << " tab " << t << " needs " << need.width() << "x"
                << need.height() << " has " << room.width() << "x" << room.height();
        }
        SaveTabPictures(*w, QStringLiteral("drelma_lang%1").arg(language));
    }
}

namespace {

// A running two-module device: levels, thresholds, air flow, messages, relays and lamps.
Bytes LiveTelegram() {
    drelma_test::Telegram t;
    t.set(9, 2).set16(5, 2001).set(7, 2).set(8, 3);
    t.set(14, 23).set(15, 61);
    t.set16(16, 0x0E26); // operation on, fault blinking, pre-alarm module 1, main alarm module 2 blinking
    t.set(18, 0x6B);
    t.set16(19, 0x1004).set16(21, 0x200C).set16(23, 0x302F);
    for (int m = 0; m < 2; ++m) {
        const int d = m == 0 ? drelma_test::kModule1 : drelma_test::kModule2;
        t.set32(d, 12345678u + m).set16(d + 4, 1203).set(d + 6, 4).set(d + 7, 5);
        t.set(d + 8, 0x03).set(d + 11, m == 0 ? 0x04 : 0x00).set(d + 12, m == 0 ? 0x02 : 0x10);
        t.set(d + 29, 0x01).set(d + 30, 0x25).set(d + 31, 10).set16(d + 32, 90);
        t.set16(d + 37, m == 0 ? 230 : 610)
            .set16(d + 39, 800)
            .set16(d + 41, m == 0 ? 500 : 800)
            .set16(d + 43, 330);
        t.set16(d + 45, 2500);
        t.set16(d + 48, 520).set16(d + 50, 500).set16(d + 52, 700).set16(d + 54, 300);
        t.set16(d + 59, m == 0 ? 108 : 93).set(d + 65, 123).set(d + 66, 128);
        t.set16(d + 67, 100).set16(d + 69, 80).set16(d + 71, 120);
        t.set16(d + 115, 1000);
    }
    return t.sum().b;
}

} // namespace

TEST(FrmDrelmaLayout, ADecodedTelegramStaysReadableInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelma plugin;
    frmDrelma* w = plugin.DeviceWindow();
    for (int language = 1; language <= 4; ++language) {
        plugin.FormLanguage(language);
        plugin.DLLSettings(2, 2);
        plugin.DataDisp(LiveTelegram());
        ASSERT_TRUE(w->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->tmrBlink_Timer();
        EXPECT_EQ(ClippedTexts(*w), QStringList()) << "language " << language;
        EXPECT_EQ(Overlaps(*w), QStringList()) << "language " << language;
        SaveTabPictures(*w, QStringLiteral("drelma_live_lang%1").arg(language));
    }
}
