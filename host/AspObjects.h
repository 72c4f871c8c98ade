#pragma once

#include "component/windows/Asp.h"
#include "host/Exchange.h"

namespace zelmora::host {

ComPtr<IScriptingContext> NewScriptingContext(SharedExchange exchange);
ComPtr<IRequest> NewRequest(SharedExchange exchange);
ComPtr<IResponse> NewResponse(SharedExchange exchange);
ComPtr<IServer> NewServer(SharedExchange exchange);
ComPtr<ISessionObject> NewSession(SharedExchange exchange);
ComPtr<IApplicationObject> NewApplication(SharedExchange exchange);

// Calls OnEndPage on the objects that Server.CreateObject made, and lets go of them.
void EndPage(Exchange& exchange);

}  // namespace zelmora::host
