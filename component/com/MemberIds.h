// Shared by the type library and the dispatch code.
#define ID_TRAN 1
#define ID_ON_START_PAGE 2
#define ID_ON_END_PAGE 3
#define ID_HOME 4
#define ID_RELATIVE_OUT 5
#define ID_CONFIG_SETTINGS 6
