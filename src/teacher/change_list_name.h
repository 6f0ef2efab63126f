#pragma once

#include <QWidget>

class QLineEdit;

// "Change List Name": renames the list being created or edited. The new name goes to EditListName,
// CurrentList and NewListName; the creation window also takes it at once (nameChosen).
class ChangeListName : public QWidget {
    Q_OBJECT
public:
    explicit ChangeListName(QWidget* parent = nullptr);
    static ChangeListName* showDialog();

    void confirm();

signals:
    void nameChosen(const QString& name);

private:
    QLineEdit* theName_ = nullptr;
};
