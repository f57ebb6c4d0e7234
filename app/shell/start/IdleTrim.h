#pragma once

#include <QObject>
#include <QTimer>

namespace keystrel {

// Gives the allocator's free memory back to the system once the work that freed it has settled: after
// every saved run the results and the list of the text's runs are built anew, and glibc keeps the pages
// the old ones held.
class IdleTrim : public QObject {
public:
    explicit IdleTrim(QObject* parent = nullptr);

    // Trims when nothing has asked again for a moment.
    void soon();

private:
    QTimer settle_;
};

} // namespace keystrel
