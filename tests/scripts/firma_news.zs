# The news of new things to buy in the game firma_news.lab wrote (February 1978). The robots' news comes
# with March while the options pop-up is open: it waits hidden and comes up once the options close. The
# locomotive's news comes with July. Both come again from the news page's buttons.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
expect-dump-line jahr 1978
key O
wait 10
expect-dump-line panel popup 27 visible
wait 60000
expect-dump-line monat 2
expect-dump-line panel letzte_news 14 -1 -1 -1 -1
expect-dump-line panel popup 4 hidden
key Enter
wait 20
expect-dump-line panel popup 4 visible
expect-dump-line popup neues_produkt nummer 14 bild 0 newp_15.zbf
screenshot firma_news_produkt.png
key Enter
wait 20
expect-dump-line fenster_offen 0
wait 240000
expect-dump-line monat 6
expect-dump-line panel popup 3 visible
expect-dump-line popup neues_fahrzeug nummer 13 bild 0 newf_13.zbf
screenshot firma_news_fahrzeug.png
key Enter
wait 20
expect-dump-line fenster_offen 0
# The news page: product news, then vehicle news again (a closed news returns the panel to its game
# page).
click 113 88
wait 20
click 81 153
wait 20
expect-dump-line panel popup 4 visible
expect-dump-line popup neues_produkt nummer 14 bild 0 newp_15.zbf
key Enter
wait 20
click 113 88
wait 20
click 81 173
wait 20
expect-dump-line panel popup 3 visible
expect-dump-line popup neues_fahrzeug nummer 13 bild 0 newf_13.zbf
screenshot firma_news_wieder.png
key Enter
wait 20
expect-dump-line fenster_offen 0
expect-no-box
close
wait 10
expect-exit 0
