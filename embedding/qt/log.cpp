/*
 * Defines the embedding's log category; by default it prints warnings and worse.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcEmbedding, "proctyl.embedding", QtWarningMsg)
