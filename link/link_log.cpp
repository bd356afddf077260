/*
 * Defines both link categories, which show only warnings unless logging rules switch debug on.
 */
#include "link/link_log.h"

Q_LOGGING_CATEGORY(lcLink, "tolvad.link", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLinkRaw, "tolvad.link.raw", QtWarningMsg)
