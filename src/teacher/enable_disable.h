#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QCheckBox;

// "Enable/ Disable Parlevo Activities": one check box per activity of the main menu, written to the
// activity-switch file by "Done". Its close box acts as "Done", so the hidden management menu always
// comes back.
class EnableDisable : public QWidget {
    Q_OBJECT
public:
    explicit EnableDisable(QWidget* manager, QWidget* parent = nullptr);
    static EnableDisable* showSwitches(QWidget* manager);

    // Writes the switches and shows the menu again. False (with a message) when the file could not
    // be written; the window then stays open.
    bool done();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool save();

    std::array<QCheckBox*, 10> actCheck_{};
    QPointer<QWidget> manager_;
    bool finished_ = false;
};
