/*
 * Reads the registered type library back through ITypeInfo and compares it, as text, with the
 * interface that callers rely on. The helpers follow references from a class to its interface and
 * turn each function into one line, such as "Tran ValueIn:BSTR* -> BSTR*". Both tests keep an
 * AspLibrary alive while they run.
 */
#include "host/RunPage.h"
#include "tests/dll/DllTest.h"

namespace zelmora {
namespace {

using TypeLibraryTest = DllTest;

Text NameOf(ITypeInfo* info) {
  Bstr name;
  Check(info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr), u"Naming");
  return Text(name.View());
}

// A reference number has meaning only to the type info that issued it, so both must come from the
// same info.
ComPtr<ITypeInfo> Referred(ITypeInfo* info, HREFTYPE reference) {
  ComPtr<ITypeInfo> referred;
  Check(info->GetRefTypeInfo(reference, &referred), u"Following a reference");
  return referred;
}

// For a dual interface, index -1 leads from the dispatch description to the function table behind
// it, or back.
ComPtr<ITypeInfo> Implemented(ITypeInfo* info, int index) {
  HREFTYPE reference;
  Check(info->GetRefTypeOfImplType(index, &reference), u"Finding an interface");
  return Referred(info, reference);
}

// Works from the outside in: IScriptingContext** is a pointer to a pointer to a named type, so
// each level adds one star. A type missing from the map gives an empty name, which then fails the
// comparison in the test.
Text TypeName(ITypeInfo* info, const TYPEDESC& type) {
  if (type.vt == VT_PTR) return TypeName(info, *type.lptdesc) + u'*';
  if (type.vt == VT_USERDEFINED) return NameOf(Referred(info, type.hreftype).Get());
  return std::map<int, Text>{{VT_BSTR, u"BSTR"}, {VT_DISPATCH, u"IDispatch*"}}[type.vt];
}

// The attributes belong to the type info and must be released, hence the copy. Its pointer members
// no longer hold after that, so use plain values such as flags and counts.
TYPEATTR AttributesOf(ITypeInfo* info) {
  TYPEATTR* attributes;
  Check(info->GetTypeAttr(&attributes), u"Reading attributes");
  const TYPEATTR copy = *attributes;
  info->ReleaseTypeAttr(attributes);
  return copy;
}

// Also checks that the object's dispatch knows each member by the library's identifier.
std::vector<Text> MembersOf(ITypeInfo* info, IDispatch* object) {
  std::vector<Text> members;
  FUNCDESC* function;
  // The size of the list is also the index of the next function, so each pass must add exactly one
  // entry. The first index out of range ends the loop.
  while (SUCCEEDED(info->GetFuncDesc(members.size(), &function))) {
    // The function's own name comes first and its parameters follow, so there is room for four
    // parameters.
    Bstr names[5];
    UINT count;
    // GetNames fills consecutive BSTRs from this address, which works only while a Bstr is exactly
    // as large as a BSTR.
    info->GetNames(function->memid, names[0].Put(), std::size(names), &count);
    Text member(names[0].View());
    EXPECT_EQ(host::FindMember(object, member), function->memid);
    EXPECT_NE(function->memid, DISPID_VALUE);
    EXPECT_EQ(function->elemdescFunc.tdesc.vt, VT_HRESULT);
    if (function->invkind != INVOKE_FUNC)
      member += function->invkind == INVOKE_PROPERTYGET ? u" get" : u" put";
    for (int i = 0; i < function->cParams; ++i) {
      const ELEMDESC& parameter = function->lprgelemdescParam[i];
      // In a function table the real return type is HRESULT, and the script's result is a last
      // parameter marked as out and retval.
      const bool isResult = parameter.paramdesc.wParamFlags == (PARAMFLAG_FOUT | PARAMFLAG_FRETVAL);
      EXPECT_TRUE(isResult || parameter.paramdesc.wParamFlags == (PARAMFLAG_FIN | PARAMFLAG_FOUT));
      member += (isResult ? u" -> " : u" " + Text(names[i + 1].View()) + u':') +
                TypeName(info, parameter.tdesc);
    }
    members.push_back(member);
    info->ReleaseFuncDesc(function);
  }
  return members;
}

// The web server's type library, which the other tests do without, for as long as this lives.
struct AspLibrary {
  AspLibrary() {
    // The temporary pointer lives until the statement ends and then releases the library. The
    // registration remains until the destructor removes it.
    Check(LoadTypeLibEx(L"" ASP_TLB, REGKIND_REGISTER, ComPtr<ITypeLib>().GetAddressOf()),
          u"ASP.TLB");
  }
  ~AspLibrary() { UnRegisterTypeLib(LIBID_ASPTypeLibrary, 2, 0, 0, SYS_WIN64); }
};

}  // namespace

TEST_F(TypeLibraryTest, DescribesTheTwoClasses) {
  const AspLibrary asp;
  ComPtr<ITypeLib> library;
  ASSERT_EQ(LoadRegTypeLib(LIBID_ZelmoraTranslate, 1, 0, 0, &library), S_OK);
  Bstr name, help, helpFile;
  library->GetDocumentation(-1, name.Put(), help.Put(), nullptr, helpFile.Put());
  EXPECT_EQ(Text(name.View()), u"ZelmoraTranslate");
  EXPECT_EQ(Text(help.View()), u"Translation module for web sites");
  EXPECT_TRUE(helpFile.View().empty());
  // Two classes and one interface for each.
  EXPECT_EQ(library->GetTypeInfoCount(), 4u);

  const Text onStartPage = u"OnStartPage MyScriptingContext:IScriptingContext**";
  const std::tuple<CLSID, Text, std::vector<Text>> classes[] = {
      {CLSID_Language, u"Language", {u"Tran ValueIn:BSTR* -> BSTR*", onStartPage, u"OnEndPage"}},
      {CLSID_DomainCheck,
       u"DomainCheck",
       {u"Home get -> BSTR*", u"RelativeOut get -> BSTR*", onStartPage, u"OnEndPage",
        u"ConfigSettings PathTranslated:BSTR* strHost:BSTR* Request:IDispatch** -> BSTR*"}},
  };
  for (const auto& [clsid, className, members] : classes) {
    ComPtr<ITypeInfo> coclass, ownInfo;
    ASSERT_EQ(library->GetTypeInfoOfGuid(clsid, &coclass), S_OK);
    EXPECT_EQ(NameOf(coclass.Get()), className);
    EXPECT_EQ(AttributesOf(coclass.Get()).wTypeFlags, TYPEFLAG_FCANCREATE);
    EXPECT_EQ(AttributesOf(coclass.Get()).cImplTypes, 1);

    // Takes the function table rather than the dispatch form, because there HRESULT and the result
    // parameter are visible and IDispatch is the base at index 0.
    const auto functionTable = Implemented(Implemented(coclass.Get(), 0).Get(), -1);
    EXPECT_EQ(NameOf(functionTable.Get()), u'_' + className);
    EXPECT_EQ(NameOf(Implemented(functionTable.Get(), 0).Get()), u"IDispatch");
    EXPECT_EQ(AttributesOf(functionTable.Get()).wTypeFlags,
              TYPEFLAG_FDUAL | TYPEFLAG_FHIDDEN | TYPEFLAG_FNONEXTENSIBLE |
                  TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE);

    const auto object = host::CreateByProgId(u"ZelmoraTranslate." + className);
    EXPECT_EQ(MembersOf(functionTable.Get(), object.Get()), members);
    ASSERT_EQ(object->GetTypeInfo(0, 0, &ownInfo), S_OK);
    EXPECT_EQ(NameOf(ownInfo.Get()), u'_' + className);
  }
}

TEST_F(TypeLibraryTest, PageHooksAlsoWorkWithTheAspLibraryRegistered) {
  const AspLibrary asp;
  const auto exchange = Request();
  host::RunPage(uR"(<%= Server.CreateObject("ZelmoraTranslate.Language").Tran("slangContinue") %>)",
                exchange);
  EXPECT_EQ(exchange->body, u"Weiter");
}

}  // namespace zelmora
