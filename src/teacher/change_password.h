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

    void confirm();

private:
    void refuse();
    void enterPressed(int box);

    std::array<QLineEdit*, 3> text1_{};
    std::array<QLabel*, 3> labels_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* success_ = nullptr;
    QPushButton* secondOk_ = nullptr;
};
