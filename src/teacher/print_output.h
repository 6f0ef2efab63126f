#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// "Print Word List..." and "Print Word Search Worksheet...": the teacher picks a list, and the
// document goes to a printer through the print dialog, or to a PDF file.
namespace PrintOutput {

// Draws the document on the device; returns its page count, or 0 with a sentence in `error`.
using Layout = std::function<int(QPagedPaintDevice& device, QString* error)>;

// Where the document goes: when the system has printers the teacher is asked whether to print or to
// save a PDF file, otherwise a PDF file it is. `fileName` is the suggested name, without suffix.
// True when the document was printed or saved; a failure is told in a sentence.
bool print(QWidget* owner, const QString& caption, const QString& fileName, const Layout& layOut);

// The list chooser for each printout; "Cancel", or a document made, goes back to the management menu.
void showListChooser();
void showWorksheetChooser();

}  // namespace PrintOutput
