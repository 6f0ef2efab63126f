#pragma once

#include <QWidget>

class QListWidget;

// "Choisissez une liste de mots": every list name of thelists.dat, sorted, with the counts of words
// and lists in the caption. Choosing a list sets CurrentList and WordCount and opens the activity's
// next screen.
class ChooseList : public QWidget {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Choisissez une liste de mots");

    explicit ChooseList(QWidget* parent = nullptr);
    static ChooseList* showChooser();

    static QString captionFor(double wordCount, qsizetype listCount);

    void choose();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void layout();

    QListWidget* theLists_ = nullptr;
    QWidget* title_ = nullptr;
    QWidget* line_ = nullptr;
    QWidget* back_ = nullptr;
    QWidget* go_ = nullptr;
    QWidget* background_ = nullptr;
};
