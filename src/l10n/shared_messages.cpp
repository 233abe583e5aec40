#include "shared_messages.h"

namespace moravel {

QString SharedMessages::loadFailed()
{
    return tr("Error parsing file: ");
}

QString SharedMessages::noTakes()
{
    return tr("No takes found with selected filters");
}

QString SharedMessages::exportFailed()
{
    return tr("Error during export: ");
}

QString SharedMessages::clipListFailed()
{
    return tr("Cannot read the clip list: ");
}

} // namespace moravel
