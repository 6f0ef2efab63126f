// The windows that end a round go with the game window they belong to.

#include "dialogs/word_result_window.h"
#include "games/letterdrop/letter_drop_result.h"
#include "games/wordzap/word_zap_result.h"
#include "study/quiz/quiz_result.h"
#include "support/doubles.h"

#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

namespace {

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Whichever way the game window goes, its result window closes quietly: no second main menu, no new
// round, and not the close box's end of the program.
TEST(ResultWindows, CloseWithTheirGame)
{
    const struct {
        const char* window;
        std::function<QWidget*(QWidget* game)> open;
    } windows[] = {
        {"word game result",
         [](QWidget* game) {
             WordResultWindow::Look look;
             look.objectName = look.caption = QStringLiteral("Result");
             return new WordResultWindow(
                 look, game, [] { ADD_FAILURE() << "played again"; }, [] { ADD_FAILURE() << "stopped"; });
         }},
        {"Lettre Chute win", [](QWidget* game) { return new YouWin2(game); }},
        {"Mot Zap score", [](QWidget* game) { return new ZapDone(game); }},
        {"quiz results", [](QWidget* game) { return new summary(game); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        Doubles d;
        auto* game = new QWidget;
        game->setAttribute(Qt::WA_DeleteOnClose);
        game->show();
        QPointer<QWidget> result = w.open(game);
        result->show();

        game->close();
        settle();  // the game goes, and closes its result window
        settle();  // which goes in turn
        EXPECT_FALSE(result);
        EXPECT_TRUE(d.navigation.calls.isEmpty()) << d.navigation.calls.join(QStringLiteral(", ")).toStdString();
        closeAllWindows();
    }
}
