// The toggle switch through real mouse events: the latching and biased rules, the order of
// position, picture and notification, and the pictures themselves.
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <set>

#include "Pixels.h"
#include "Spoken.h"
#include "panel/ToggleSwitch.h"

using torvex::panel::SwitchSettings;
using torvex::panel::ToggleSwitch;
using torvex::test::Picture;
using torvex::test::Spoken;

namespace {

// A switch in the panel's size: 495 x 735 twips.
struct Switch {
    // At 12 twips a pixel, 495 x 735 comes to 41.25 x 61.25, hence 41 x 61. That leaves a margin
    // to the right of and below the 30 x 45 picture, which ExpectPicture samples. The switch has
    // no parent, so it is its own window when shown.
    explicit Switch(SwitchSettings settings = {}) : sw(settings, nullptr) { sw.resize(41, 61); }
    ToggleSwitch sw;
};

// The three colours that tell one paddle from another; ExpectPicture's sample points fix where
// each one lies.
struct Paddle {
    QColor body, block, strip;
};
const Paddle kRed{QColor(255, 0, 0), QColor(128, 0, 0), QColor(254, 82, 95)};
const Paddle kGrey{QColor(128, 128, 128), QColor(69, 69, 69), QColor(192, 192, 192)};
const Paddle kBlack{QColor(0, 0, 0), QColor(69, 69, 69), QColor(128, 128, 128)};
// The same value as kGrey.strip, so for a grey paddle no sample can tell the strip from the
// background.
const QColor kPanelGrey(192, 192, 192);

// Checks the picture against the paddle in the given position: block, strip, body, and the
// panel grey outside the 30 x 45 picture.
void ExpectPicture(ToggleSwitch& sw, const Paddle& paddle, int position) {
    // Grabbing renders the widget at this moment, even if it was never shown, so the check also
    // works inside a signal handler. A QCOMPARE that fails here returns from this helper only; the
    // calling test is marked failed but runs on.
    const Picture picture(sw);
    // "up" says that the block lies in the upper half, which is state 0, the position the tests
    // call down. The picture for 1 is the one for 0 flipped top to bottom: over rows 0 to 44 each
    // pair of y values adds up to 44, as in 15 and 29 or 3 and 41.
    const bool up = position == 0;
    QCOMPARE(picture.At(15, up ? 15 : 29), paddle.block);
    QCOMPARE(picture.At(1, up ? 8 : 36), paddle.block);
    QCOMPARE(picture.At(15, up ? 5 : 39), paddle.strip);
    QCOMPARE(picture.At(28, up ? 3 : 41), paddle.strip);
    QCOMPARE(picture.At(15, up ? 32 : 12), paddle.body);
    QCOMPARE(picture.At(0, up ? 15 : 29), paddle.body);
    QCOMPARE(picture.At(15, up ? 23 : 21), paddle.body);
    // x = 35 is past the picture's 30 columns and y = 50 below its 45 rows, yet both points are
    // inside the 41 x 61 widget.
    QCOMPARE(picture.At(35, 20), kPanelGrey);
    QCOMPARE(picture.At(15, 50), kPanelGrey);
}

}  // namespace

// Lets a Paddle travel through a QVariant, which addColumn and QFETCH need. The macro has to stand
// at global scope.
Q_DECLARE_METATYPE(Paddle)

class ToggleSwitchTest : public QObject {
    Q_OBJECT

private slots:
    void newSwitchIsLatchingRedAndDown() {
        Switch s;
        QCOMPARE(s.sw.Biased(), false);
        QCOMPARE(s.sw.State(), 0);
        QCOMPARE(s.sw.Colour(), 0);
        QCOMPARE(s.sw.Picture(), 1);
        ExpectPicture(s.sw, kRed, 0);
    }

    // A handler finds the switch already moved: 1 in NotifyDown, 0 in NotifyUp.
    void biasedSwitchNotifiesAfterMoving() {
        // The settings are, in order, biased, colour and state.
        Switch s({true, 0, 0});
        QList<int> seen;
        // The tens digit names the signal and the units digit the state its handler saw. Notifying
        // before moving would give 10 and 21 instead of 11 and 20.
        QObject::connect(&s.sw, &ToggleSwitch::NotifyDown, [&] {
            seen << 10 + s.sw.State();
            ExpectPicture(s.sw, kRed, 1);
        });
        QObject::connect(&s.sw, &ToggleSwitch::NotifyUp, [&] {
            seen << 20 + s.sw.State();
            ExpectPicture(s.sw, kRed, 0);
        });
        QTest::mousePress(&s.sw, Qt::LeftButton);
        QCOMPARE(s.sw.State(), 1);
        QTest::mouseRelease(&s.sw, Qt::LeftButton);
        QCOMPARE(seen, (QList<int>{11, 20}));
        QCOMPARE(s.sw.State(), 0);
    }

    void anyButtonWorksTheSwitch_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void anyButtonWorksTheSwitch() {
        QFETCH(Qt::MouseButton, button);
        Switch biased({true, 0, 0});
        QSignalSpy down(&biased.sw, &ToggleSwitch::NotifyDown);
        // The modifier keys held here and below must make no difference to the click.
        QTest::mouseClick(&biased.sw, button, Qt::ShiftModifier);
        QCOMPARE(down.count(), 1);
        Switch latching;
        QTest::mouseClick(&latching.sw, button, Qt::ControlModifier);
        QCOMPARE(latching.sw.State(), 1);
    }

    // Only a press followed by a release on the switch is a click; a latching switch raises
    // nothing.
    void latchingSwitchFlipsOnClickOnly() {
        Switch s;
        QSignalSpy down(&s.sw, &ToggleSwitch::NotifyDown);
        QSignalSpy up(&s.sw, &ToggleSwitch::NotifyUp);
        QTest::mousePress(&s.sw, Qt::LeftButton);
        // The press alone must not move a latching switch; the flip belongs to the release.
        QCOMPARE(s.sw.State(), 0);
        QTest::mouseRelease(&s.sw, Qt::LeftButton);
        QCOMPARE(s.sw.State(), 1);
        ExpectPicture(s.sw, kRed, 1);
        QTest::mouseClick(&s.sw, Qt::LeftButton);
        QCOMPARE(s.sw.State(), 0);
        QTest::mousePress(&s.sw, Qt::LeftButton);
        QTest::mouseRelease(&s.sw, Qt::LeftButton, {}, QPoint(60, 20));  // released elsewhere
        QCOMPARE(s.sw.State(), 0);
        // Counts cannot be negative, so a sum of 0 means that neither signal was raised.
        QCOMPARE(down.count() + up.count(), 0);
    }

    void setStateTakesAnyValue_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        QTest::newRow("5 is up") << 0 << 5 << 1;
        // Tells a test for above zero from a test for nonzero, which would turn -3 into 1.
        QTest::newRow("-3 is down") << 1 << -3 << 0;
        QTest::newRow("0 is down") << 1 << 0 << 0;
        QTest::newRow("same position") << 1 << 1 << 1;
    }
    void setStateTakesAnyValue() {
        QFETCH(int, from);
        QFETCH(int, n);
        QFETCH(int, expected);
        // Braces refuse to narrow an int variable, so the 16-bit state needs the cast.
        Switch s({false, 1, static_cast<std::int16_t>(from)});
        QSignalSpy down(&s.sw, &ToggleSwitch::NotifyDown);
        s.sw.SetState(n);
        QCOMPARE(s.sw.State(), expected);
        ExpectPicture(s.sw, kGrey, expected);
        s.sw.Toggle();
        QCOMPARE(s.sw.State(), 1 - expected);
        ExpectPicture(s.sw, kGrey, 1 - expected);
        // Moving the switch from code, by SetState or Toggle, raises no NotifyDown here.
        QCOMPARE(down.count(), 0);
    }

    // Writing State or Colour through an accessor leaves the picture until SetState.
    void accessorsOnlyStore() {
        Switch s;
        s.sw.LetState(1);
        s.sw.LetColour(2);
        s.sw.LetBiased(true);
        QCOMPARE(s.sw.State(), 1);
        QCOMPARE(s.sw.Colour(), 2);
        QCOMPARE(s.sw.ColourCode(), 3);
        // Picture gives the number last settled, not one worked out afresh: state 1 and colour 2
        // are already stored, but it is still 1.
        QCOMPARE(s.sw.Picture(), 1);
        ExpectPicture(s.sw, kRed, 0);
        // The position is already 1, so SetState must renew the picture even when the state does
        // not change; returning early would leave the red one.
        s.sw.SetState(s.sw.State());
        QCOMPARE(s.sw.Picture(), 6);
        ExpectPicture(s.sw, kBlack, 1);
    }

    // The picture number is 2 * colour + state + 1: black at 1 gives 2 * 2 + 1 + 1 = 6.
    void pictures_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("picture");
        QTest::addColumn<Paddle>("paddle");
        QTest::newRow("red 0") << 0 << 0 << 1 << kRed;
        QTest::newRow("red 1") << 0 << 1 << 2 << kRed;
        QTest::newRow("grey 0") << 1 << 0 << 3 << kGrey;
        QTest::newRow("grey 1") << 1 << 1 << 4 << kGrey;
        QTest::newRow("black 0") << 2 << 0 << 5 << kBlack;
        QTest::newRow("black 1") << 2 << 1 << 6 << kBlack;
    }
    void pictures() {
        QFETCH(int, colour);
        QFETCH(int, state);
        QFETCH(int, picture);
        QFETCH(Paddle, paddle);
        Switch s({false, colour, static_cast<std::int16_t>(state)});
        QCOMPARE(s.sw.Picture(), picture);
        ExpectPicture(s.sw, paddle, state);
    }

    // Drawn in logical pixels without blending, the paddle keeps its four colours at any
    // device pixel ratio (ctest runs this at 1, 1.5 and 2).
    void picturesAreCrisp_data() { pictures_data(); }
    void picturesAreCrisp() {
        QFETCH(int, colour);
        QFETCH(int, state);
        QFETCH(Paddle, paddle);
        Switch s({false, colour, static_cast<std::int16_t>(state)});
        const Picture picture(s.sw);
        QCOMPARE(picture.ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
        // QSize rounds when scaled: at ratio 1.5, 61.5 x 91.5 becomes 62 x 92.
        QCOMPARE(picture.image.size(), QSize(41, 61) * picture.ratio);
        // For the grey paddle the set holds three colours, as its strip equals the panel grey.
        const std::set<QRgb> allowed{paddle.body.rgb(), paddle.block.rgb(), paddle.strip.rgb(),
                                     kPanelGrey.rgb()};
        // Goes over device pixels, not logical ones through At, because blending at a fractional
        // ratio would show at edges that the middle samples miss.
        for (int y = 0; y < picture.image.height(); ++y) {
            for (int x = 0; x < picture.image.width(); ++x) {
                if (!allowed.count(picture.image.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("blended pixel at %1,%2").arg(x).arg(y)));
            }
        }
    }

    // Settings outside the six pictures show the nearest colour and position.
    void outOfRangeSettingsShowNearestPicture_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("picture");
        // Colour 7 counts as 2 and state 5 as 1, so the picture is 2 * 2 + 1 + 1 = 6.
        QTest::newRow("colour 7, state 5") << 7 << 5 << 6;
        QTest::newRow("colour -4, state -2") << -4 << -2 << 1;
        QTest::newRow("grey, state 3") << 1 << 3 << 4;
    }
    void outOfRangeSettingsShowNearestPicture() {
        QFETCH(int, colour);
        QFETCH(int, state);
        QFETCH(int, picture);
        Switch s({false, colour, static_cast<std::int16_t>(state)});
        // Unlike SetState, which reduces 5 to 1, the settings keep the raw state; only the picture
        // is limited.
        QCOMPARE(s.sw.State(), state);  // stored as given
        QCOMPARE(s.sw.Picture(), picture);
        // Works back from the number: 1 and 2 are red, 3 and 4 grey, 5 and 6 black, and an odd
        // number is position 0.
        const Paddle& paddle = picture <= 2 ? kRed : picture <= 4 ? kGrey : kBlack;
        ExpectPicture(s.sw, paddle, (picture - 1) % 2);
    }

    // Qt turns the second press of a quick double click into a double-click event: for a
    // biased switch it is a second press, for a latching one a second click.
    void doubleClickCountsTwice_data() {
        QTest::addColumn<bool>("biased");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("state");
        QTest::newRow("biased") << true << 2 << 0;
        // Two clicks flip 0 to 1 and back to 0; if the second were lost, the state would stay 1.
        QTest::newRow("latching") << false << 0 << 0;
    }
    void doubleClickCountsTwice() {
        QFETCH(bool, biased);
        QFETCH(int, downs);
        QFETCH(int, state);
        Switch s({biased, 0, 0});
        // windowHandle below is null until the widget has a native window, so the switch must be
        // shown first.
        s.sw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.sw));
        QSignalSpy down(&s.sw, &ToggleSwitch::NotifyDown);
        QSignalSpy up(&s.sw, &ToggleSwitch::NotifyUp);
        // Through the window system, so Qt itself makes the double-click event.
        QTest::mouseDClick(s.sw.windowHandle(), Qt::LeftButton, {}, QPoint(15, 20));
        QCOMPARE(down.count(), downs);
        QCOMPARE(up.count(), downs);
        QCOMPARE(s.sw.State(), state);
    }

    void spokenNameFollowsPosition() {
        Switch s({false, 1, 1});
        // The second name is spoken at state 0 and the third at state 1.
        s.sw.SetSpokenNames(QStringLiteral("SINGLE/CONT switch"), QStringLiteral("SINGLE"),
                            QStringLiteral("CONT"));
        QCOMPARE(Spoken(s.sw), QStringLiteral("SINGLE/CONT switch, CONT"));
        QTest::mouseClick(&s.sw, Qt::LeftButton);
        QCOMPARE(Spoken(s.sw), QStringLiteral("SINGLE/CONT switch, SINGLE"));
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&s.sw);
        QCOMPARE(view->role(), QAccessible::CheckBox);
        // The click above brought the state back to 0, so the box is unchecked.
        QVERIFY(view->state().checkable && !view->state().checked);
        s.sw.SetState(1);
        // The same interface object is asked again, so it must read the switch's current state
        // rather than a copy from when it was made.
        QVERIFY(view->state().checked);
        Switch held({true, 2, 0});
        // A biased switch springs back and has no lasting position to report, so it is a button
        // and not a check box.
        QCOMPARE(QAccessible::queryAccessibleInterface(&held.sw)->role(), QAccessible::Button);
    }
};

// Creates the application object that widgets need before running the slots; the moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ToggleSwitchTest)
#include "ToggleSwitchTest.moc"
