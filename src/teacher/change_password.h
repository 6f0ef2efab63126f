#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// "Change Teacher Management Password": the old password (shown as typed), the new one and its
// confirmation. The old one must match exactly; the new one is stored protected (password_store.h)
// in line 1 of the settings file, every other line kept byte for byte.
class ChangePassword : public QWidget {
    Q_OBJECT
public:
    explicit ChangePassword(QWidget* parent = nullptr);
    static ChangePassword* showDialog();
    // For the teacher's own account when the stored password cannot be trusted (clear text that a
    // student could have written): the old password is not asked, since it may be anyone's.
    static ChangePassword* showSetNew();

    void confirm();

private:
    void refuse();
    void enterPressed(int box);
    void leaveOutOldPassword();

    std::array<QLineEdit*, 3> text1_{};
    std::array<QLabel*, 3> labels_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* success_ = nullptr;
    QPushButton* secondOk_ = nullptr;
    bool asksOldPassword_ = true;
};
