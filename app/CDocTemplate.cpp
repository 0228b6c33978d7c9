#include "app/CDocTemplate.h"

namespace ond {

CDocTemplate::CDocTemplate(int resourceId, bool mainFrame, ViewClass view)
    : resourceId_(resourceId), mainFrame_(mainFrame), view_(view),
      fields_(TemplateString(resourceId).split(QLatin1Char('\n')))
{
}

QString CDocTemplate::GetDocString(Field field) const
{
    return field < fields_.size() ? fields_[field] : QString();
}

QString CDocTemplate::TemplateString(int resourceId)
{
    const char* kind = nullptr;
    switch (resourceId) {
    case 129: kind = "0D"; break;
    case 130: kind = "1D"; break;
    case 131: kind = "2D"; break;
    case 132: kind = "3D"; break;
    default: return {};
    }
    // The window title and the document name are shown, so they follow the
    // language; the file type fields stay as they are.
    const QString name = tr("Didavu %1").arg(QLatin1String(kind));
    return QLatin1Char('\n') + name + QLatin1Char('\n') + name +
           QStringLiteral("\nOndarium Document (*.onx)\n.onx\nOndarium.Document\nOndarium Document");
}

} // namespace ond
