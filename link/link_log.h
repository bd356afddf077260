#pragma once
// Developer diagnostics of the serial line, off by default. Switch them on with, e.g.,
//     QT_LOGGING_RULES="tolvad.link.debug=true;tolvad.link.raw.debug=true"
// tolvad.link: one line for every burst that gives no telegram, and why (no frame, echo,
// time stamp), and one for every DTR switch of the real port. tolvad.link.raw: the bytes of
// every burst read. The host log is separate.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLink)
Q_DECLARE_LOGGING_CATEGORY(lcLinkRaw)
