<%@ Language="VBScript" CodePage="1252" %><%
Option Explicit
Dim lang
Set lang = Server.CreateObject("ZelmoraTranslate.Language")

' Every language goes out as Windows-1252 bytes. Czech and Polish need them read as Windows-1250.
If lang.Tran("slangCodepage") = "1250" Then
  Response.CharSet = "Windows-1250"
Else
  Response.CharSet = "Windows-1252"
End If

Function T(name)
  T = lang.Tran("slang" & name)
End Function

Sub Product(name, price)
%>
      <article>
        <h3><%= T(name) %></h3>
        <p><%= T("Price") %>: <b><%= price %></b></p>
        <p class="quiet"><%= T("Available") %></p>
        <button><%= T("AddToCart") %></button>
      </article>
<%
End Sub
%><!DOCTYPE html>
<html lang="<%= T("ContentLanguage") %>" dir="<%= T("Direction") %>">
<head>
  <meta name="viewport" content="width=device-width">
  <title><%= T("Shop") %></title>
  <style>
    body { margin: 0; font: 16px/1.5 system-ui, sans-serif; color: #1d2733; background: #f3f5f8; }
    header, main, footer { padding: 1rem max(1rem, 50% - 32rem); }
    header, header nav, footer nav { display: flex; flex-wrap: wrap; gap: .2rem 1.2rem; }
    header { align-items: center; justify-content: space-between; color: #fff; background: #17406d; }
    h1, h2, h3, p { margin: .4rem 0; }
    main { display: grid; grid-template-columns: 2fr 1fr; gap: 1.5rem; }
    .products { display: grid; grid-template-columns: repeat(auto-fill, minmax(12rem, 1fr)); gap: 1rem; }
    article, aside { padding: .8rem 1rem; border-radius: .5rem; background: #fff; }
    table { width: 100%; }
    td:last-child { text-align: end; }
    button { padding: .4rem .9rem; border: 0; border-radius: .3rem; font: inherit; color: #fff; background: #1f6fc4; }
    a { color: #1a5fa8; }
    .quiet { font-size: .875rem; color: #566474; }
    @media (max-width: 44rem) { main { display: block; } }
  </style>
</head>
<body>
  <header>
    <h1>Zelmora &middot; <%= T("Shop") %></h1>
    <nav>
      <span><%= T("Home") %></span> <span><%= T("Products") %></span>
      <span><%= T("Account") %></span> <span><%= T("Help") %></span> <span><%= T("Login") %></span>
    </nav>
  </header>
  <main>
    <section>
      <h2><%= T("Welcome") %></h2>
      <p><%= T("AccountApproved") %></p>
      <div class="products">
<%
Product "Notebooks", "899.00"
Product "Monitors", "249.00"
Product "Printers", "129.00"
Product "Cameras", "379.00"
Product "HardDrives", "89.00"
Product "Speakers", "59.00"
%>
      </div>
      <p class="quiet"><%= T("AllPrices") %> AUD</p>
    </section>
    <aside>
      <h2><%= T("ShoppingCart") %></h2>
      <table>
        <tr><td><%= T("Monitors") %></td><td>249.00</td></tr>
        <tr><td><%= T("ShippingCost") %></td><td>12.00</td></tr>
        <tr><td><b><%= T("TotalAmount") %></b></td><td><b>261.00</b></td></tr>
      </table>
      <h3><%= T("PaymentOptions") %></h3>
      <p><label><input type="radio" name="pay" checked> <%= T("CreditCard") %></label></p>
      <p><label><input type="radio" name="pay"> <%= T("BankTransfer") %></label></p>
      <p class="quiet"><%= T("BankTransferInfo") %></p>
      <button><%= T("OrderNow") %></button>
    </aside>
  </main>
  <footer>
    <h3><%= T("Language") %></h3>
    <nav>
      <a href="?Trigger=RESET&amp;Language=0" title="Afrikaans">Afrikaans</a>
      <a href="?Trigger=RESET&amp;Language=1" title="Arabic">&#1575;&#1604;&#1593;&#1585;&#1576;&#1610;&#1577;</a>
      <a href="?Trigger=RESET&amp;Language=2" title="Simplified Chinese">&#31616;&#20307;&#20013;&#25991;</a>
      <a href="?Trigger=RESET&amp;Language=3" title="Croatian">Hrvatski</a>
      <a href="?Trigger=RESET&amp;Language=4" title="Czech">&#268;e&#353;tina</a>
      <a href="?Trigger=RESET&amp;Language=5" title="Danish">Dansk</a>
      <a href="?Trigger=RESET&amp;Language=6" title="Dutch">Nederlands</a>
      <a href="?Trigger=RESET&amp;Language=7" title="English">English</a>
      <a href="?Trigger=RESET&amp;Language=8" title="French">Fran&#231;ais</a>
      <a href="?Trigger=RESET&amp;Language=9" title="German">Deutsch</a>
      <a href="?Trigger=RESET&amp;Language=10" title="Greek">&#917;&#955;&#955;&#951;&#957;&#953;&#954;&#940;</a>
      <a href="?Trigger=RESET&amp;Language=11" title="Hebrew">&#1506;&#1489;&#1512;&#1497;&#1514;</a>
      <a href="?Trigger=RESET&amp;Language=12" title="Hungarian">Magyar</a>
      <a href="?Trigger=RESET&amp;Language=13" title="Indonesian">Bahasa Indonesia</a>
      <a href="?Trigger=RESET&amp;Language=14" title="Italian">Italiano</a>
      <a href="?Trigger=RESET&amp;Language=15" title="Japanese">&#26085;&#26412;&#35486;</a>
      <a href="?Trigger=RESET&amp;Language=16" title="Korean">&#54620;&#44397;&#50612;</a>
      <a href="?Trigger=RESET&amp;Language=17" title="Malay">Bahasa Melayu</a>
      <a href="?Trigger=RESET&amp;Language=18" title="Norwegian">Norsk</a>
      <a href="?Trigger=RESET&amp;Language=19" title="Polish">Polski</a>
      <a href="?Trigger=RESET&amp;Language=20" title="Portuguese">Portugu&#234;s</a>
      <a href="?Trigger=RESET&amp;Language=21" title="Russian">&#1056;&#1091;&#1089;&#1089;&#1082;&#1080;&#1081;</a>
      <a href="?Trigger=RESET&amp;Language=22" title="Spanish">Espa&#241;ol</a>
      <a href="?Trigger=RESET&amp;Language=23" title="Swedish">Svenska</a>
      <a href="?Trigger=RESET&amp;Language=24" title="Thai">&#3652;&#3607;&#3618;</a>
      <a href="?Trigger=RESET&amp;Language=25" title="Turkish">T&#252;rk&#231;e</a>
      <a href="?Trigger=RESET&amp;Language=26" title="Traditional Chinese">&#32321;&#39636;&#20013;&#25991;</a>
    </nav>
    <p class="quiet">&copy; Zelmora. <%= T("AllRightsReserved") %></p>
  </footer>
</body>
</html>
