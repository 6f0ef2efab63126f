#pragma once

#include "data/list_import.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Import Word List": a word list file read and shown before anything is written. The teacher sees
// the first pairs, chooses which column is French and which English (and the separator of a text
// file, or one list for each lesson of a KVTML file), names the list and imports it;
// the list is then appended to thelists.dat and the teacher told what came in and what was left out.
class ImportPreview : public QWidget {
    Q_OBJECT
public:
    // The rows shown in the table; the counts below it cover the whole file.
    static constexpr int ShownPairs = 50;

    ImportPreview(const QString& path, ListImport::Source source, QWidget* parent = nullptr);

    // Asks for a file with the standard file dialog and shows its preview; nullptr when the teacher
    // cancels or the file cannot be read (the teacher is told why).
    static ImportPreview* chooseAndShow(QWidget* owner);
    // The preview of the file at `path`; nullptr, after a message, when it cannot be read.
    static ImportPreview* showFile(const QString& path, QWidget* owner = nullptr);

    void import();

private:
    ListImport::Choice choice() const;
    void refresh();
    // The rows split again with the separator chosen, the columns and header guessed again.
    void splitAgain();

    QString path_;
    ListImport::Source source_;
    QStringList fileLines_;  // thelists.dat as it was when the preview opened: names and code page
    QLineEdit* listName_;
    QComboBox* frenchColumn_;
    QComboBox* englishColumn_;
    QComboBox* separator_;
    QComboBox* lessons_;
    QCheckBox* header_;
    QTableWidget* pairs_;
    QLabel* counts_;
    QPushButton* import_;
    int lastFrench_ = 0;  // the columns chosen before the latest change
    int lastEnglish_ = 1;
};
