#pragma once
// The test clock: a default SQLite VFS that wraps the real one and answers the engine's "now"
// from a settable instant, so statements with 'now' and 'localtime' run as on a fixed day.
// Install it before the first connection opens; set TZ for 'localtime'.
#include <QDateTime>

namespace RelogioTeste {
void instala();                          // idempotent; registers the VFS as the default
void define(const QDateTime& instante);  // the engine's now from here on
void defineLocal(const QString& iso);    // "2024-03-07T10:00:00" in the process's time zone
void libera();                           // back to the real clock
void defineFuso(const char* tz);         // sets TZ and re-reads it
} // namespace RelogioTeste
