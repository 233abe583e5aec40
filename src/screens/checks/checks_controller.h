#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstddef>

namespace moravel {

class BrowseController;
class CheckListModel;

// The jump from a finding of the checks to its takes in the take table.
class ChecksController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")

public:
    ChecksController(const CheckListModel &checks, BrowseController &browse, QObject *parent = nullptr);

    // Shows the finding's first take; activated again, its next one, round
    // to the first. Takes the other filters keep out of the table are passed
    // over; a finding with none in it shows nothing.
    Q_INVOKABLE void activate(int row);

private:
    const CheckListModel &m_checks;
    BrowseController &m_browse;
    // The finding last activated and which of its takes shows; another list
    // of findings starts again at a finding's first take.
    int m_activeRow = -1;
    size_t m_activeTake = 0;
};

} // namespace moravel
