/*
 * Game logic for Word zap with no widgets. The constructor copies the list's word slots
 * 1..WordCount into a pool of pairs. chooseWord empties that pool at random, then draws from the
 * whole list. It writes each turn's pair and its five choices into the shared LoadedList and
 * AnswerChoices. Targets stand in one of five fixed twip layouts, either as raw corners or spread
 * over any play area without overlap. startTurn resets and vanishTick advances a three-tick cycle
 * that hides the targets in turn. The score, the game clock and their texts come from hit, miss
 * and secondPassed.
 */
#include "games/wordzap/word_zap_rules.h"

#include "data/app_state.h"
#include "data/high_scores.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Top-left corners of targets 0..4 in twips; a negative left stands for the middle of the screen.
constexpr double kMiddle = -1;
// Rows are layouts and are indexed by layout - 1. Columns are targets 0..4. The third layout
// stacks four targets in the middle column.
constexpr std::array<std::array<QPointF, WordZapGame::Targets>, WordZapGame::Layouts> kLayouts = {{
    {{{3240, 960}, {960, 2160}, {1560, 3600}, {4560, 3480}, {5400, 2280}}},
    {{{840, 1440}, {5520, 1440}, {3360, 2520}, {1560, 3600}, {5400, 3600}}},
    {{{kMiddle, 1320}, {kMiddle, 1920}, {kMiddle, 2520}, {kMiddle, 3120}, {3360, 3720}}},
    {{{720, 1200}, {3000, 1200}, {3000, 2280}, {3000, 4320}, {5400, 4320}}},
    {{{840, 2640}, {3120, 2640}, {5640, 2640}, {3120, 1200}, {3120, 4200}}},
}};

} // namespace

WordZapGame::WordZapGame(LoadedList& list, AnswerChoices& choices) : list_(list), choices_(choices)
{
    // The list's word slots start at 1. Index 0 is never read, and the two pools stay aligned pair
    // by pair.
    for (int i = 1; i <= list.WordCount; ++i) {
        poolFrench_.append(list.FrenchWords.at(i));
        poolEnglish_.append(list.EnglishWords.at(i));
    }
}

bool WordZapGame::hasDecoys(const LoadedList& list)
{
    // Any word that differs from the first one proves there are two distinct words. For example,
    // chat, chat, chien returns true at i = 3. A list of zero or one word returns false.
    for (int i = 2; i <= list.WordCount; ++i) {
        if (list.FrenchWords.at(i) != list.FrenchWords.at(1))
            return true;
    }
    return false;
}

void WordZapGame::chooseWord()
{
    if (!poolFrench_.isEmpty()) {
        Randomize();
        const int k = RandomOneTo(static_cast<int>(poolFrench_.size()));
        // RandomOneTo gives a value in 1..size, so k - 1 is a valid index. Both lists are cut at
        // the same index, which keeps each French word with its meaning and stops it being asked
        // again while the pool lasts.
        list_.CurrentFrench = poolFrench_.takeAt(k - 1);
        list_.CurrentEnglish = poolEnglish_.takeAt(k - 1);
    } else {
        // Every word has been asked once: from now on any word of the list, repeats allowed.
        Randomize();
        const int k = RandomOneTo(list_.WordCount);
        list_.CurrentFrench = list_.FrenchWords.at(k);
        list_.CurrentEnglish = list_.EnglishWords.at(k);
    }
    Randomize();
    choices_.AnswerSlot = RandomOneTo(Targets);

    // Wrong choices may repeat one another but never match the answer. A list without a second
    // French word has none to offer (the options refuse it); the answer then fills every slot rather
    // than the draw going on for ever.
    bool decoyExists = false;
    // The scan stops at the first word that differs from the answer.
    for (int i = 1; i <= list_.WordCount && !decoyExists; ++i)
        decoyExists = list_.FrenchWords.at(i) != list_.CurrentFrench;
    for (int i = 1; i <= Targets; ++i) {
        QString decoy = list_.CurrentFrench;
        if (decoyExists) {
            do {
                // decoyExists guarantees at least one word differs from the answer, so each redraw
                // has a nonzero chance of ending the loop.
                decoy = list_.FrenchWords.at(RandomOneTo(list_.WordCount));
            } while (decoy == list_.CurrentFrench);
        }
        choices_.ChoiceWords.at(i) = i == choices_.AnswerSlot ? list_.CurrentFrench : decoy;
    }
}

int WordZapGame::chooseLayout()
{
    Randomize();
    return RandomOneTo(Layouts);
}

QPointF WordZapGame::targetCorner(int layout, int target, double screenWidth)
{
    // layout counts from 1 but target counts from 0. A middle marker becomes half the screen
    // width: on a width of 9600 it gives an x of 4800.
    QPointF corner = kLayouts.at(layout - 1).at(target);
    if (corner.x() == kMiddle)
        corner.setX(screenWidth / 2);
    return corner;
}

std::array<QRectF, WordZapGame::Targets> WordZapGame::spreadTargets(int layout,
                                                                    const std::array<QSizeF, Targets>& backdrops,
                                                                    const QRectF& area)
{
    // The layouts were drawn for an 800-pixel window, in the band their corners span there: each
    // corner keeps its share of that band, taken over the whole area (the middle column stays in the
    // middle).
    constexpr double designLeft = 720, designRight = 5640, designTop = 960, designBottom = 4320;
    constexpr double gap = 60;  // kept free between two backdrops
    constexpr double step = 60;
    std::array<QRectF, Targets> placed;
    for (int k = 0; k < Targets; ++k) {
        const QSizeF size = backdrops.at(k);
        const QPointF corner = kLayouts.at(layout - 1).at(k);
        // Worked example: a corner x of 3240 gives (3240 - 720) / 4920 ≈ 0.512. With an area 9000
        // wide and a backdrop 1500 wide, roomX is 7500, so the left edge lands about 3841 past
        // area.left().
        const double across = corner.x() == kMiddle
                                  ? 0.5
                                  : std::clamp((corner.x() - designLeft) / (designRight - designLeft), 0.0, 1.0);
        const double down = std::clamp((corner.y() - designTop) / (designBottom - designTop), 0.0, 1.0);
        // A backdrop larger than the area gets zero room and sits at the area's left or top edge.
        const double roomX = std::max(0.0, area.width() - size.width());
        const double roomY = std::max(0.0, area.height() - size.height());
        const QPointF wanted(area.left() + across * roomX, area.top() + down * roomY);

        // Only the rectangle being tested is widened by gap. Any clear position therefore keeps at
        // least 60 twips from every earlier backdrop. The first target is never moved.
        const auto clear = [&](const QPointF& at) {
            const QRectF r = QRectF(at, size).adjusted(-gap, -gap, gap, gap);
            for (int j = 0; j < k; ++j) {
                if (r.intersects(placed.at(j)))
                    return false;
            }
            return true;
        };
        QPointF best = wanted;
        // The search tries every 60-twip grid position that keeps the backdrop inside the area and
        // takes the clear one nearest to the wanted spot. If none is clear, the target stays at
        // its wanted place and overlaps.
        if (!clear(wanted)) {
            double bestDistance = -1;
            for (double y = area.top(); y <= area.top() + roomY; y += step) {
                for (double x = area.left(); x <= area.left() + roomX; x += step) {
                    const double distance = std::pow(x - wanted.x(), 2) + std::pow(y - wanted.y(), 2);
                    // With the strict less-than, the first position found among equal distances
                    // wins, which is the topmost and then the leftmost.
                    if ((bestDistance < 0 || distance < bestDistance) && clear({x, y})) {
                        best = {x, y};
                        bestDistance = distance;
                    }
                }
            }
        }
        placed.at(k) = QRectF(best, size);
    }
    return placed;
}

void WordZapGame::startTurn()
{
    vanishIndex_ = 0;
    vanishPhase_ = 1;
}

WordZapGame::Vanish WordZapGame::vanishTick()
{
    Vanish step;
    // The phases run 1 → 2 → 0 → hide. After startTurn, target 0 vanishes on the third tick and
    // target 1 on the sixth. Target 4 vanishes on the fifteenth tick, which loses the turn and
    // resets the index for the next cycle.
    if (vanishPhase_ == 1) {
        vanishPhase_ = 2;
    } else if (vanishPhase_ == 2) {
        vanishPhase_ = 0;
    } else {
        step.hidden = vanishIndex_;
        vanishPhase_ = 1;
        if (vanishIndex_ < Targets - 1) {
            ++vanishIndex_;
        } else {
            vanishIndex_ = 0;
            step.lost = true;
        }
    }
    return step;
}

QString WordZapGame::scoreText() const { return QStringLiteral("Score: ") + signSpaced(score_); }

QString WordZapGame::missText(const QString& french)
{
    return QStringLiteral("Non! Le mot \u00E9tait  --") + french + QStringLiteral("--");
}

bool WordZapGame::secondPassed()
{
    // The count drops before the test, so the sixtieth call after a fresh start is the one that
    // returns true.
    --timeLeft_;
    return timeLeft_ == 0;
}

QString WordZapGame::firstTimeText() { return QStringLiteral("Time:  ") + signSpaced(GameSeconds); }

QString WordZapGame::timeText() const { return QStringLiteral("Temps:  ") + signSpaced(timeLeft_); }

QString WordZapGame::verdict(int score)
{
    // Since scores move in steps of 50: up to 0 gives "Zut!", 50 to 150 gives "Non mauvais...",
    // 200 to 350 "Bravo!", 400 to 750 "Grand!", and 800 or more "Fantastique!".
    if (score <= 0)
        return QStringLiteral("Zut!");
    if (score < 200)
        return QStringLiteral("Non mauvais...");
    if (score < 400)
        return QStringLiteral("Bravo!");
    if (score < 800)
        return QStringLiteral("Grand!");
    return QStringLiteral("Fantastique!");
}

QString WordZapGame::finalScoreText(int score) { return QStringLiteral("Score: ") + signSpaced(score) + QStringLiteral("!"); }
