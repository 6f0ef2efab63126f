#pragma once

#include "study/flashcards/card_cover.h"
#include "study/flashcards/flash_cards_rules.h"

#include <QMainWindow>
#include <memory>

class ClickableLabel;
class QLabel;
class QPushButton;
class SoundSwitch;
class SpeakerButton;
class Timer;

// "Cartes D'Études": the word card and the meaning card, one of them covered by a card picture until
// "Montrez-le moi!" wipes the cover away; the Back and Forward panels step through the list.
class Main : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString EndOfList = QStringLiteral("That's the end of the list!");

    explicit Main(QWidget* parent = nullptr);
    ~Main() override;
    // Creates the viewer, shows it and deals the first card.
    static Main* showViewer();

    void start();
    void forward();
    void back();
    void showMe();            // "Montrez-le moi!"
    void wordCoverClicked();  // only reachable when the French side is the covered one
    void wipeTick();

    const CardDeck& deck() const { return *deck_; }
    const CardCover& wordCover() const { return wordCover_; }
    const CardCover& meaningCover() const { return meaningCover_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layout();
    void showCurrent(bool bothSides);
    void turnPage();
    void syncState();
    void applyCovers();
    void uncover(CardCover& cover);
    void sayFrench(const QString& french);  // "" when the French card is hidden or ends the list

    std::unique_ptr<CardDeck> deck_;
    QWidget* page_ = nullptr;
    QLabel* background_ = nullptr;
    QLabel* french_ = nullptr;
    SpeakerButton* speaker_ = nullptr;  // beside the French card
    QLabel* english_ = nullptr;
    ClickableLabel* frenchCover_ = nullptr;
    ClickableLabel* englishCover_ = nullptr;
    QWidget* backPanel_ = nullptr;
    QWidget* forwardPanel_ = nullptr;
    QPushButton* showMe_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* stop_ = nullptr;
    SoundSwitch* sound_ = nullptr;
    Timer* wipe_ = nullptr;
    CardCover wordCover_;
    CardCover meaningCover_;
};
