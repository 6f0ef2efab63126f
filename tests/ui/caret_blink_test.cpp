#include "ui/caret_blink.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Counts the timer events of a text box's caret, which blinks on a timer of the box's editing control.
class CaretTimerEvents : public QObject {
public:
    explicit CaretTimerEvents(QLineEdit* box)
    {
        for (QObject* child : box->children())
            if (child->inherits("QWidgetLineControl"))
                child->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

TEST(CaretBlink, TheCaretStaysLitWhenNobodyTypesAndBlinksAgainAtTheNextInput)
{
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flashTime = hints->cursorFlashTime();
    ASSERT_GT(flashTime, 0);
    QLineEdit box;
    box.show();
    box.activateWindow();
    box.setFocus();
    CaretTimerEvents caretTimer(&box);
    // Left to itself the caret blinks for ever.
    QTest::qWait(flashTime);
    ASSERT_GT(caretTimer.count, 0);
    {
        const CaretBlink caret(nullptr, 100);
        EXPECT_TRUE(caret.blinking());
        QTRY_VERIFY_WITH_TIMEOUT(!caret.blinking(), 60000);
        // The box's own blink timer has stopped: a whole blink period and more passes without one.
        caretTimer.count = 0;
        QTest::qWait(flashTime);
        EXPECT_EQ(caretTimer.count, 0);

        const struct {
            const char* what;
            std::function<void()> input;
        } inputs[] = {
            {"a key", [&] { QTest::keyClick(&box, Qt::Key_A); }},
            {"a click", [&] { QTest::mouseClick(&box, Qt::LeftButton); }},
            {"the keyboard coming back", [&] {
                 QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
                 QCoreApplication::sendEvent(&box, &in);
             }},
        };
        for (const auto& input : inputs) {
            input.input();
            EXPECT_EQ(hints->cursorFlashTime(), flashTime) << input.what;
            QTRY_VERIFY_WITH_TIMEOUT(!caret.blinking(), 60000);
        }
        // The input still reaches the box.
        EXPECT_EQ(box.text(), "a");
    }
    EXPECT_EQ(hints->cursorFlashTime(), flashTime);
}

} // namespace
