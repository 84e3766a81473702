/*
 * Holds the texts of one dialog: the constructor moves them into const members, so the getters
 * return the same values for the object's whole life.
 */
#include "services/dialog_data.h"

namespace Services {

DialogData::DialogData(QString content, QString title, QString subtitle, bool contentIsHtml)
    : m_title(std::move(title))
    , m_subtitle(std::move(subtitle))
    , m_content(std::move(content))
    , m_contentIsHtml(contentIsHtml)
{ }

QString DialogData::title() const
{
    return m_title;
}

QString DialogData::subtitle() const
{
    return m_subtitle;
}

QString DialogData::content() const
{
    return m_content;
}

bool DialogData::contentIsHtml() const
{
    return m_contentIsHtml;
}

} // namespace Services
