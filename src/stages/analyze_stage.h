#pragma once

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

} // namespace quennel
