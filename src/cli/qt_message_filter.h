#pragma once

namespace moravel {

// Keeps off standard error two notices Qt gives while the exporter draws a
// PDF, which say nothing about the export; every other message of Qt goes on
// to its usual handler.
// - "QStandardPaths: XDG_RUNTIME_DIR not set": the GUI application, at its
//   start, looks in the runtime folder for the mark of a Flatpak sandbox.
//   Nothing of the exporter uses that folder, and a batch job (cron, CI, a
//   container) often has none.
// - "OpenType support missing for ...": while it looks for a font for a
//   script that needs OpenType shaping (Syriac, Thaana, ...), Qt names every
//   installed font that cannot shape it, one line each for every font.
void filterQtNoticesOfPageDrawing();

} // namespace moravel
