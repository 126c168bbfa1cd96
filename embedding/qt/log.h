#pragma once

#include <QLoggingCategory>

// Hosts report failures to the user themselves; the embedding's reasons are shown only when asked
// for with QT_LOGGING_RULES="proctyl.embedding.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcEmbedding)
