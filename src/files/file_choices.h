#pragma once

#include "app/mod_main.h"

#include <QString>

// What the program's file choices share: the dialog filters, the settings that remember the chosen
// paths, and the autosave copies of both stages.
namespace fileChoices {

inline const QString brainstormFilter = QStringLiteral("All Brainstorming Files (*.bsm)|*.bsm");
inline const QString analyzeFilter = QStringLiteral("All Analyze Files (*.aze)|*.aze");
inline const QString reportFilter = QStringLiteral("All RTF Files (*.rtf)|*.rtf");

// Given to a name typed in a save dialog unless it already ends with it.
inline const QString brainstormExtension = QStringLiteral("bsm");
inline const QString analyzeExtension = QStringLiteral("aze");
inline const QString reportExtension = QStringLiteral("rtf");

inline const QString lastBrainstormSetting = QStringLiteral("LastSavedPathBSM");
inline const QString lastAnalyzeSetting = QStringLiteral("LastSavedPathAZE");
inline const QString lastReportSetting = QStringLiteral("LastSavedPathRTF");

inline QString brainstormAutosavePath()
{
    return modMain::joinPath(modMain::programFolder(), QStringLiteral("brainstorm.tmp"));
}

inline QString analyzeAutosavePath()
{
    return modMain::joinPath(modMain::programFolder(), QStringLiteral("analyze.tmp"));
}

} // namespace fileChoices
