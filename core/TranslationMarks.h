#pragma once

// Mark a fixed user-facing text where it is written, so that lupdate finds it for the catalogue named by
// `scope`; each mark stands for the English text itself, which is also the key the translation layer looks
// up. Qt defines the same macros with the same meaning; these let plain C++ rules carry them without Qt.
// The _N_ form marks a text whose translation depends on a count.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
