/*
 * Holds the Letter drop rules: picking a playable word, laying out its boxes, moving and landing
 * the falling letter, and scoring. The constructor fills one box per character and a pool of
 * letters still to place, indexed from 1 by position. drawNextLetter picks a random non-empty pool
 * slot; each hit empties that slot and fills its box until lettersLeft_ reaches zero. Score and
 * DropSpeed are written straight into the records passed in.
 */
#include "games/letterdrop/letter_drop_rules.h"

#include "data/app_state.h"
#include "data/high_scores.h"
#include "platform/random.h"

#include <algorithm>

namespace {

bool placedByHand(QChar c) { return c != QLatin1Char(' ') && c != QLatin1Char('\'') && c != QLatin1Char('-'); }

} // namespace

bool LetterDropGame::playable(const QString& upperWord)
{
    if (upperWord.size() > MaxLength)
        return false;
    // A word made only of blanks, apostrophes and hyphens has nothing to drop: the game could never
    // draw a letter, so such a word is passed over like a long one.
    return std::any_of(upperWord.begin(), upperWord.end(), placedByHand);
}

bool LetterDropGame::chooseWord(LoadedList& list)
{
    if (list.WordCount < 1)
        return false;
    const auto draw = [&list] {
        Randomize();
        const int index = RandomOneTo(list.WordCount);
        list.CurrentFrench = list.FrenchWords.at(index).toUpper();
        list.CurrentEnglish = list.EnglishWords.at(index);
    };
    int redrawCount = 0;
    draw();
    // Unplayable words are drawn again at random until the redraw count passes twice the list
    // size. For a list of 10 words, the loop gives up after 21 redraws.
    while (!playable(list.CurrentFrench) && redrawCount <= 2 * list.WordCount) {
        draw();
        ++redrawCount;
    }
    return redrawCount <= 2 * list.WordCount;
}

LetterDropGame::LetterDropGame(const QString& word, ScoreSheet& scores, LetterDropSettings& settings, double windowWidth,
                               double windowHeight)
    : scores_(scores), settings_(settings), word_(word.left(MaxLength))
{
    const auto length = static_cast<int>(word_.size());
    lettersLeft_ = length;
    for (int k = 0; k < length; ++k) {
        Box box;
        box.letter = word_.at(k);
        box.width = k == 0 ? FirstBoxWidth : BoxWidth;
        pool_.at(k + 1) = QString(box.letter);
        // Spaces, apostrophes and hyphens are taken out of the pool and out of lettersLeft_. A
        // space makes an invisible box, and an apostrophe or hyphen shows at once. For "L'EAU",
        // the box for "'" is filled from the start and lettersLeft_ ends at 4.
        if (!placedByHand(box.letter)) {
            box.visible = box.letter != QLatin1Char(' ');
            if (box.visible)
                box.shown = QString(box.letter);
            pool_.at(k + 1).clear();
            --lettersLeft_;
        }
        boxes_.push_back(box);
    }
    fitTo(windowWidth, windowHeight);
    if (lettersLeft_ > 0)
        drawNextLetter();
}

void LetterDropGame::fitTo(double windowWidth, double windowHeight)
{
    width_ = windowWidth;
    boxTop_ = 0.8 * windowHeight;
    // The row is centred on the window. With a window 12000 twips wide and 5 boxes, rowLeft is
    // 6000 - 1500 = 4500, so the boxes start at 4500, 5100, 5700, 6300 and 6900. Each box after
    // the first is 615 wide on a 600 step, so neighbouring boxes overlap by 15 twips.
    const double rowLeft = windowWidth / 2 - static_cast<double>(boxes_.size()) * BoxStep / 2;
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        boxes_[k].left = static_cast<double>(k) * BoxStep + rowLeft;
    // A falling letter stays inside the narrower window.
    letterLeft_ = std::max(0.0, std::min(letterLeft_, width_ - LetterSize));
}

void LetterDropGame::drawNextLetter()
{
    // Slots 1 to 14 hold the word's letters and slot 15 is never filled, so the draw repeats until
    // it lands on a non-empty slot. This is only reached while lettersLeft_ is above zero, so such
    // a slot exists.
    int p = 0;
    do {
        p = RandomOneTo(15);
    } while (pool_.at(p).isEmpty());
    poolIndex_ = p;
    falling_ = pool_.at(p).toUpper();
    if (missRun_ > 3) {
        // After four misses in a row the box the letter belongs in blinks, to help.
        hintLit_ = false;
        for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
            // When a letter appears more than once, the last box still waiting for it becomes the
            // hint box.
            if (QString(boxes_[k].letter) == falling_ && boxes_[k].shown != falling_)
                hintBox_ = k;
        }
    }
}

void LetterDropGame::press(Arrow key)
{
    switch (key) {
    case Arrow::Left: leftHeld_ = true; break;
    case Arrow::Right: rightHeld_ = true; break;
    case Arrow::Down: downHeld_ = true; break;
    }
}

void LetterDropGame::release(Arrow key)
{
    switch (key) {
    case Arrow::Left: leftHeld_ = false; break;
    case Arrow::Right: rightHeld_ = false; break;
    case Arrow::Down:
        downHeld_ = false;
        scores_.Score += 1;
        break;
    }
}

LetterDropGame::Landing LetterDropGame::tick()
{
    const int speed = settings_.DropSpeed;
    // At a speed of 90, the letter falls 90 twips per tick (270 with Down held) and moves 115
    // sideways. A sideways step that would cross the window edge is undone, so the letter stops
    // short of the edge.
    const int step = speed / 2 + 70;
    letterTop_ += speed;
    if (rightHeld_) {
        letterLeft_ += step;
        if (letterLeft_ > width_ - LetterSize)
            letterLeft_ -= step;
    }
    if (leftHeld_) {
        letterLeft_ -= step;
        if (letterLeft_ < 0)
            letterLeft_ += step;
    }
    if (downHeld_)
        letterTop_ += 2 * speed;
    Landing result = Landing::None;
    if (letterTop_ > boxTop_ - 200)
        result = land();
    if (missRun_ > 3)
        hintLit_ = !hintLit_;
    return result;
}

int LetterDropGame::boxUnderLetter() const
{
    // The letter's centre must lie strictly inside a box; where two boxes overlap, the later one wins.
    const double centre = letterLeft_ + LetterSize / 2;
    int target = -1;
    for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
        if (centre > boxes_[k].left && centre < boxes_[k].left + boxes_[k].width)
            target = k;
    }
    return target;
}

LetterDropGame::Landing LetterDropGame::land()
{
    if (falling_.isEmpty())
        return Landing::None;
    const int target = boxUnderLetter();
    // The box must want this letter and not show it yet. A letter that appears twice can therefore
    // go into either of its boxes, but not into one that is already filled.
    if (target != -1 && QString(boxes_[target].letter) == falling_ && boxes_[target].shown != falling_) {
        hit(target);
        return Landing::Hit;
    }
    miss();
    return Landing::Miss;
}

void LetterDropGame::hit(int box)
{
    hintLit_ = false;
    missRun_ = 0;
    boxes_[box].shown = falling_;
    pool_.at(poolIndex_).clear();
    letterTop_ = StartTop;
    letterLeft_ = width_ / 2;
    // The points use the speed from before the increase. At 90 a hit is worth 450; with four or
    // fewer letters left, DropSpeed then rises by 15, so the next hit, at 105, is worth 525.
    scores_.Score += 5 * settings_.DropSpeed;
    --lettersLeft_;
    // The last letters of a word fall faster and are worth more; the speed stays up for later games.
    if (lettersLeft_ < 5)
        settings_.DropSpeed += 15;
    if (lettersLeft_ > 0)
        drawNextLetter();
    else
        falling_.clear();
}

void LetterDropGame::miss()
{
    ++missRun_;
    scores_.Score -= 50;
    letterTop_ = StartTop;
    letterLeft_ = StartLeft;
    drawNextLetter();
}

QString LetterDropGame::firstScoreText() { return QStringLiteral(" Score: ") + signSpaced(0); }

QString LetterDropGame::scoreText() const { return QStringLiteral("Score: ") + signSpaced(scores_.Score); }
