// Must not compile: the second key is missing.
#include "phrases/TableCompiler.h"

namespace zelmora {

constexpr Row rows[] = {{"slangCharsetIso", u"iso-8859-1"}, {"slangCodepage", u"1252"}};

PhraseTable BuildPhraseTable() { return CompiledTable<rows, TextConvention::PlainAscii>; }

}  // namespace zelmora
