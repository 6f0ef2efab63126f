/*
 * Builds the flash-card viewer and drives a CardDeck from it. start loads the app state's list
 * into a deck. forward, back and wordCoverClicked each move the deck, copy its position and pair
 * back through syncState, then redraw. layout places every widget in twips and ends in
 * applyCovers, which sizes the two cover pictures from their CardCover heights. The wipe timer
 * calls wipeTick to step those heights while a cover is uncovering.
 */
#include "study/flashcards/flash_cards_window.h"

#include "data/app_state.h"
#include "platform/folders.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "ui/window_style.h"
#include "sound/sound_switch.h"
#include "sound/sound_system.h"
#include "study/study_widgets.h"
#include "dialogs/speaker_button.h"

#include <QMenu>
#include <QPixmap>
#include <QPushButton>

namespace {

// Sizes and offsets are in twips; Twips and WindowStyle::setTwipsGeometry turn them into pixels.
constexpr double kWordTop = 270, kWordWidth = 6255, kWordHeight = 2175;
// The word cover starts 30 twips above the word card and is 30 twips wider, so it also hides the
// card's edges.
constexpr double kWordCoverTop = 240, kCoverWidth = 6285;
constexpr double kMeaningTop = 2880, kMeaningWidth = 6285, kMeaningHeight = 2295;
constexpr double kPanelWidth = 2175, kPanelHeight = 1140, kPanelTop = 5805;
constexpr double kShowMeTop = 5940, kShowMeWidth = 3000, kShowMeHeight = 800;
constexpr double kStatusWidth = 6000, kStatusHeight = 420;
constexpr double kStopWidth = 1500, kStopHeight = 600;
// The speaker button sits just right of the French card and its cover, level with the card's top.
constexpr double kSpeakerGap = 120, kSpeakerSize = 600;

const QString kPageTurn = QStringLiteral("pageturn.wav");

QLabel* cardLabel(const char* name, const QString& description, quint32 bgrColour, double points, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleDescription(description);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(WindowStyle::serif(points));
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    WindowStyle::setBackgroundColour(label, bgrColour);
    WindowStyle::setTextColour(label, 0x00000000);
    return label;
}

ClickableLabel* coverPicture(const char* name, QWidget* parent)
{
    auto* cover = new ClickableLabel(parent);
    cover->setObjectName(QLatin1String(name));
    cover->setAccessibleName(QStringLiteral("cache de la carte"));
    cover->setScaledContents(true);
    // Both covers load the same picture and scale it to their size, so a cover shortened by the
    // wipe squeezes the picture rather than cropping it.
    cover->setPixmap(QPixmap(Folders::imagePath(QStringLiteral("card.jpg"))));
    return cover;
}

// A panel that acts wherever it is clicked: on its colour, its hand or its caption.
ClickableLabel* panel(const char* name, const QString& caption, const QString& picture, bool pictureLeft,
                      QWidget* parent)
{
    auto* box = new ClickableLabel(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    box->setFrameShape(QFrame::Box);
    WindowStyle::setBackgroundColour(box, 0x00FFC0C0);
    box->resize(Twips::size(kPanelWidth, kPanelHeight));

    auto* hand = new QLabel(box);
    hand->setObjectName(QLatin1String(name) + QStringLiteral("Picture"));
    hand->setAccessibleName(pictureLeft ? QStringLiteral("main vers l'arri\u00E8re") : QStringLiteral("main vers l'avant"));
    hand->setScaledContents(true);
    hand->setPixmap(QPixmap(Folders::imagePath(picture)));
    // The picture and caption let mouse events through to the box, whose clicked signal is the one
    // the window connects.
    hand->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* label = new QLabel(caption, box);
    label->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
    label->setAccessibleName(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(WindowStyle::serif(12));
    WindowStyle::setTextColour(label, 0x0057351D);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The hand is a 900-twip square, 90 twips from one side and centred vertically: (1140 - 900) /
    // 2 = 120. The caption fills the 2175 - 900 - 180 = 1095 twips that are left.
    const double handSize = 900, gap = 90;
    WindowStyle::setTwipsGeometry(hand, pictureLeft ? gap : kPanelWidth - handSize - gap, (kPanelHeight - handSize) / 2,
                                  handSize, handSize);
    WindowStyle::setTwipsGeometry(label, pictureLeft ? handSize + gap : gap, 0, kPanelWidth - handSize - 2 * gap,
                                  kPanelHeight);
    return box;
}

} // namespace

Main::Main(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    WindowStyle::makePlayWindow(this, QStringLiteral("Cartes D'\u00C9tudes"), 0x00C00000);

    page_ = new QWidget(this);
    page_->setObjectName(QStringLiteral("Page"));
    setCentralWidget(page_);
    background_ = WindowStyle::addBackgroundPicture(page_, QStringLiteral("tessory.jpg"));

    french_ = cardLabel("FrenchWord", QStringLiteral("mot fran\u00E7ais"), 0x00808000, 24, page_);
    english_ = cardLabel("EnglishMeaning", QStringLiteral("sens anglais"), 0x0000FF00, 21.75, page_);
    speaker_ = new SpeakerButton(page_, QStringLiteral("FrenchSpeaker"));
    frenchCover_ = coverPicture("FrenchCover", page_);
    englishCover_ = coverPicture("EnglishCover", page_);
    // Only the French cover is connected to a click handler here; clicks on the English cover do
    // nothing.
    connect(frenchCover_, &ClickableLabel::clicked, this, &Main::wordCoverClicked);

    auto* backPanel = panel("BackPanel", QStringLiteral("En Arri\u00E8re"), QStringLiteral("hand-left.gif"), true, page_);
    auto* forwardPanel = panel("ForwardPanel", QStringLiteral("En Avant"), QStringLiteral("hand-right.gif"), false, page_);
    connect(backPanel, &ClickableLabel::clicked, this, &Main::back);
    connect(forwardPanel, &ClickableLabel::clicked, this, &Main::forward);
    backPanel_ = backPanel;
    forwardPanel_ = forwardPanel;

    showMe_ = new QPushButton(QStringLiteral("Montrez-le moi!"), page_);
    showMe_->setObjectName(QStringLiteral("ShowMe"));
    showMe_->setFont(WindowStyle::serif(14.25));
    connect(showMe_, &QPushButton::clicked, this, &Main::showMe);

    status_ = new QLabel(page_);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setFont(WindowStyle::serif(14.25));
    WindowStyle::setBackgroundColour(status_, 0x0080FFFF);
    WindowStyle::setTextColour(status_, 0x00FF0000);

    stop_ = new QPushButton(QStringLiteral("Arr\u00EAte"), page_);
    stop_->setObjectName(QStringLiteral("Stop"));
    stop_->setFont(WindowStyle::serif(14.25));
    connect(stop_, &QPushButton::clicked, this, [this] {
        Services::navigation().showMainMenu();
        close();
    });

    addStudyMenu(this, &sound_);

    // Runs only while a cover is being wiped away.
    wipe_ = new Timer(this, 1);
    connect(wipe_, &Timer::timeout, this, &Main::wipeTick);

    // The word cover spans the card plus the 30-twip margin above and below it: 2175 + 2 × 30 =
    // 2235. The meaning cover starts level with its card and has the same height, 2295.
    wordCover_.fullHeight = kWordHeight + 2 * (kWordTop - kWordCoverTop);
    meaningCover_.fullHeight = kMeaningHeight;
    wordCover_.cover();
    meaningCover_.cover();
    layout();
}

Main::~Main() = default;

Main* Main::showViewer()
{
    auto* viewer = new Main;
    viewer->show();
    viewer->activateWindow();
    viewer->start();
    return viewer;
}

void Main::layout()
{
    const double w = Twips::fromPixels(page_->width());
    const double h = Twips::fromPixels(page_->height());
    background_->setGeometry(page_->rect());
    const double left = (w - kWordWidth) / 2;
    WindowStyle::setTwipsGeometry(french_, left, kWordTop, kWordWidth, kWordHeight);
    WindowStyle::setTwipsGeometry(speaker_, left + kCoverWidth + kSpeakerGap, kWordTop, kSpeakerSize, kSpeakerSize);
    WindowStyle::setTwipsGeometry(english_, left, kMeaningTop, kMeaningWidth, kMeaningHeight);
    // The Back panel sits one panel width in from the left edge, and the Forward panel mirrors it
    // from the right.
    WindowStyle::setTwipsGeometry(backPanel_, kPanelWidth, kPanelTop, kPanelWidth, kPanelHeight);
    WindowStyle::setTwipsGeometry(forwardPanel_, w - 2 * kPanelWidth, kPanelTop, kPanelWidth, kPanelHeight);
    WindowStyle::setTwipsGeometry(showMe_, (w - kShowMeWidth) / 2, kShowMeTop, kShowMeWidth, kShowMeHeight);
    const double statusLeft = (w - kStatusWidth) / 2;
    // The status line sits three of its own heights above the page bottom. Stop is 200 twips to
    // its right and centred on it: (420 - 600) / 2 = -90, so Stop overhangs 90 twips above and
    // below.
    const double statusTop = h - 3 * kStatusHeight;
    WindowStyle::setTwipsGeometry(status_, statusLeft, statusTop, kStatusWidth, kStatusHeight);
    WindowStyle::setTwipsGeometry(stop_, statusLeft + kStatusWidth + 200, statusTop + (kStatusHeight - kStopHeight) / 2,
                                  kStopWidth, kStopHeight);
    // The covers are placed last because they take their left edge from the French card's new
    // position.
    applyCovers();
}

void Main::applyCovers()
{
    // Both covers use the French card's left edge, which the English card shares. Their heights
    // come from the CardCover state, so wipeTick can shrink them.
    const double left = Twips::fromPixels(french_->x());
    WindowStyle::setTwipsGeometry(frenchCover_, left, kWordCoverTop, kCoverWidth, wordCover_.height);
    WindowStyle::setTwipsGeometry(englishCover_, left, kMeaningTop, kCoverWidth, meaningCover_.height);
}

void Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layout();
}

void Main::start()
{
    AppState& state = appState();
    french_->clear();
    english_->clear();
    state.flashCards.CardPosition = 0;

    QStringList french, english;
    // The loaded arrays count from 1; the deck takes 0-based lists in file order.
    for (int i = 1; i <= state.list.WordCount; ++i) {
        french.append(state.list.FrenchWords[i]);
        english.append(state.list.EnglishWords[i]);
    }
    deck_ = std::make_unique<CardDeck>(french, english, state.flashCards.CardOrder);
    status_->setText(QStringLiteral("Total cards available in this set: ") + QString::number(state.list.WordCount));
    status_->setAccessibleName(status_->text());

    // The deck has already fallen back to alphabetical order from the first word. The saved option
    // is switched as well, so the two agree.
    if (state.flashCards.CardOrder == CardDeck::FromLetter && !deck_->startAtLetter(state.flashCards.StartLetter)) {
        Services::prompts().beep();
        Services::prompts().ok(QStringLiteral("Oops!"),
                               QStringLiteral("No words in this list start with ") + state.flashCards.StartLetter + QStringLiteral("!"));
        state.flashCards.CardOrder = CardDeck::Alphabetical;
    }
    // The first advance moves position 0 to card 1, or moves a FromLetter rank to its 1-based
    // position. With an empty list in alphabetical order it lands on 1, which is one past the end,
    // and the Forward panel is hidden.
    deck_->advance();
    syncState();
    // At the start both texts are set; the cover keeps one of them out of sight.
    showCurrent(true);
    turnPage();
    // The keyboard starts on the way forward through the cards.
    QWidget* first = forwardPanel_->isVisibleTo(this) ? static_cast<QWidget*>(forwardPanel_) : showMe_;
    first->setFocus(Qt::OtherFocusReason);
}

void Main::forward()
{
    french_->clear();
    english_->clear();
    deck_->advance();
    syncState();
    showCurrent(false);
    turnPage();
}

void Main::back()
{
    french_->clear();
    english_->clear();
    // In random order the position is a pair number, so Back shows the pair before the drawn one
    // in file order.
    deck_->retreat();
    syncState();
    showCurrent(false);
    turnPage();
}

// Shows the side the student reads (or both at the start), hides that side's cover and covers the
// other side again.
void Main::showCurrent(bool bothSides)
{
    // Any CardDirection other than 2 shows the French side and covers the English one.
    const bool frenchShown = appState().flashCards.CardDirection != 2;
    if (bothSides || frenchShown)
        french_->setText(deck_->french());
    if (bothSides || !frenchShown)
        english_->setText(deck_->english());
    frenchCover_->setVisible(!frenchShown);
    englishCover_->setVisible(frenchShown);
    // At the end both cards read EndOfList, speech is cleared and the cover heights are left as
    // they were. The start skips this branch, so an empty list shows blank cards.
    if (!bothSides && deck_->atEnd()) {
        french_->setText(EndOfList);
        english_->setText(EndOfList);
        sayFrench(QString());
    } else {
        // Both covers go back to full height for the new card, undoing any earlier Montrez-le moi!
        // wipe.
        wordCover_.cover();
        meaningCover_.cover();
        sayFrench(frenchShown ? deck_->french() : QString());
    }
    applyCovers();
    backPanel_->setVisible(deck_->backShown());
    forwardPanel_->setVisible(deck_->forwardShown());
    french_->setAccessibleName(french_->text());
    english_->setAccessibleName(english_->text());
}

void Main::turnPage() { PlayEffect(kPageTurn); }

void Main::syncState()
{
    AppState& state = appState();
    state.flashCards.CardPosition = deck_->position();
    state.list.CurrentFrench = deck_->french();
    state.list.CurrentEnglish = deck_->english();
}

void Main::showMe()
{
    french_->setText(deck_->french());
    english_->setText(deck_->english());
    if (deck_->atEnd()) {
        french_->setText(EndOfList);
        english_->setText(EndOfList);
    }
    french_->setAccessibleName(french_->text());
    english_->setAccessibleName(english_->text());
    // A French card that was covered is heard as it is uncovered; one already shown was heard then.
    if (appState().flashCards.CardDirection == 2)
        sayFrench(deck_->atEnd() ? QString() : deck_->french());
    // Both covers are flagged; the timer steps the heights of both, whether or not the cover is
    // visible.
    uncover(wordCover_);
    uncover(meaningCover_);
    // Here the page-turn sound depends on the sound switch, unlike the turnPage calls from start,
    // forward and back.
    if (sound_->isOn())
        turnPage();
}

void Main::sayFrench(const QString& french)
{
    // The speaker button gets the word even with speech off, and gets an empty word when nothing
    // should be heard.
    speaker_->setWord(french);
    if (appState().session.SoundOn == 1)
        SpeakFrench(french);
}

void Main::uncover(CardCover& cover)
{
    // The wipe itself happens in wipeTick; this only flags the cover and starts the timer.
    cover.uncovering = true;
    wipe_->setEnabled(true);
}

void Main::wordCoverClicked()
{
    if (!deck_->canRetreat())
        return;  // nothing comes before the first card
    french_->clear();
    english_->clear();
    // Unlike back, this leaves the cover heights and the French text as they are, sets only the
    // English text and plays no page-turn sound.
    deck_->retreat();
    syncState();
    english_->setText(deck_->english());
    sayFrench(QString());  // the French card stays covered
    if (deck_->atEnd()) {
        english_->setText(EndOfList);
        showMe_->hide();
    }
    english_->setAccessibleName(english_->text());
    backPanel_->setVisible(deck_->backShown());
    forwardPanel_->setVisible(deck_->forwardShown());
}

void Main::wipeTick()
{
    wordCover_.tick();
    meaningCover_.tick();
    applyCovers();
    // The timer stops once neither cover is still uncovering, so it only ticks during a wipe.
    if (!wordCover_.uncovering && !meaningCover_.uncovering)
        wipe_->setEnabled(false);
}
