#pragma once

#include "stages/pending_answer.h"

namespace quennel {

class frmMain;

// Starts a fresh analysis on the file-list page, after offering to save both stages.
void newAnalyzeSession(frmMain &f);
// Leaves the Analyze stage, after offering to save it. Nothing is cleared.
void quitAnalyze(frmMain &f);

// "Next>>": merges the listed files on the file-list page, steps through the consolidation and mapping
// pages, and saves the analysis on the last one.
void analyzeNext(frmMain &f);
// "<<Back": steps back one page, down to the file list.
void analyzeBack(frmMain &f);

// Before an action discards the stage: a statement typed on the consolidation page on screen is offered
// for adding, as Next does.
PendingAnswer offerAnalyzeAnswer(frmMain &f);

// True when a page of the stage, not the file list, is on screen.
bool analyzePageShown(const frmMain &f);
// The first consolidation page as the only page of the stage on screen, with Undo and Redo as on every
// consolidation page.
void showFirstAnalyzePage(frmMain &f);

} // namespace quennel
