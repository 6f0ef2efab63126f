#pragma once

// The parts of the content generator. Each writes its files into the program folder and returns
// false (after printing why on stderr) when something could not be made.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace Content {

// assets/images/<name>.<ext>.svg -> images/<name>.<ext>, plus the pictures drawn in code.
bool makePictures(const QString& sourceDir, const QString& programDir);

// Every sound effect and spoken clip -> sounds/*.wav.
bool makeSounds(const QString& programDir);

// The menu music -> defaults/FRANCE.MID.
bool makeMusic(const QString& programDir);

// defaults/FRANCE.MID rendered with FluidSynth -> sounds/france.ogg.
bool renderMusic(const QString& programDir);

// assets/data/<name>.txt (UTF-8) -> defaults/<name> in Windows-1252 with CR LF; other files copied.
bool makeDataFiles(const QString& sourceDir, const QString& programDir);

// GIF89a with a palette of at most 256 colours; pixels with alpha below 128 become transparent.
QByteArray encodeGif(const QImage& image);

bool writeFile(const QString& path, const QByteArray& bytes);

// Runs a command-line tool: `configured` (the path the build found) or else `name` on the PATH.
// Returns false, after printing why on stderr, when it cannot start or fails.
bool runTool(const QString& name, const QString& configured, const QStringList& arguments);

} // namespace Content
