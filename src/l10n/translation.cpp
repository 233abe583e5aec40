#include "translation.h"

#include <QCoreApplication>

namespace moravel {

void Translation::follow(Language language)
{
    const bool wanted = language == Language::Italian;
    if (wanted == m_installed)
        return;
    if (!wanted) {
        QCoreApplication::removeTranslator(&m_italian);
        m_installed = false;
        return;
    }
    if (m_italian.isEmpty() && !m_italian.load(QStringLiteral(":/i18n/moravel_it.qm")))
        return;
    m_installed = QCoreApplication::installTranslator(&m_italian);
}

} // namespace moravel
