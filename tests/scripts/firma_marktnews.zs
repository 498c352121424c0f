# The market news of a mission that starts with an event (firma_marktnews.lab): created hidden behind the
# name pop-up and the briefing, it comes up after them with the event's picture and its end month, 13
# months on from January 1960: February 1961. Closed with Enter, the news page's "Wirtschaftnews" shows
# it again. The change of year brings up the balance sheet, and the month after the event's last one
# the news of its end.
screen 640x480
wait 100
click 560 219
wait 50
click 486 326
wait 50
expect-dump-line popup select_mission level 0 Zusatz: Teure Zeiten
key Enter
wait 50
expect-dump-line panel popup 7 hidden
key Enter
wait 50
key Enter
wait 50
expect-dump-line panel popup 7 visible
expect-dump-line popup scenario nachricht 5 ende Februar 1961
expect-dump-line panel letzte_news -1 -1 -1 5 -1
screenshot firma_marktnews.png
key Enter
wait 50
expect-dump-line fenster_offen 0
click 113 88
wait 20
click 81 213
wait 50
expect-dump-line panel popup 7 visible
expect-dump-line popup scenario nachricht 5 ende Februar 1961
screenshot firma_marktnews_wieder.png
key Enter
wait 50
expect-dump-line fenster_offen 0
# The year's end brings up the balance sheet of 1960 by itself.
wait 720000
expect-dump-line jahr 1961
expect-dump-line monat 0
expect-dump-line panel popup 12 visible
expect-dump-line popup bilanz zeile 1 1960 1961
screenshot firma_marktnews_bilanz.png
key Enter
wait 50
expect-dump-line fenster_offen 0
# The month after the event's last one (March 1961): the news of its end, the common picture without a
# date.
wait 120000
expect-dump-line monat 2
expect-dump-line panel popup 7 visible
expect-dump-line popup scenario nachricht 0 ende -
expect-dump-line panel letzte_news -1 -1 -1 0 -1
screenshot firma_marktnews_ende.png
key Enter
wait 50
expect-dump-line fenster_offen 0
close
wait 10
expect-exit 0
