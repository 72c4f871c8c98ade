#pragma once

#include "host/Exchange.h"

namespace zelmora::host {

// Runs the text of an .asp file in the VBScript engine, to the page's end. Throws a script's error.
void RunPage(TextView page, const SharedExchange& exchange);

}  // namespace zelmora::host
