// SPDX-License-Identifier: GPL-3.0-or-later
// What save_writer puts in the result files for its n-th save, shared with the tests that check
// the files: every match of one save holds the same two numbers, so a file mixing two saves shows.
#pragma once

#include "core/TournamentStorage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The save_writer program, built beside the tests.
QString writerProgram();

QList<ScorePair> writerScores(int save, int writer);
QStringList writerResultFiles();
QString writerKey(int writer, int save, bool keyPerSave);
QByteArray writerResultBytes(int save, int writer);

// The save and writer whose complete file these bytes are, or nothing when they are not one
// whole file save_writer wrote.
std::optional<std::pair<int, int>> writerSaveIn(const QByteArray &bytes);
