#pragma once

#include <QStringList>

// What is wrong with a data folder that students and the teacher should hear about, each as one
// sentence naming what and where: the folder gone, the word list file missing or unreadable. A folder
// in good order gives none.
namespace DataFolderCheck {

QStringList problems(const QString& folder);

} // namespace DataFolderCheck
