# The market news of a mission that starts with an event (firma_marktnews.lab): created hidden behind the
# name pop-up and the briefing, it comes up after them with the event's picture and its end month, 13
# months on from January 1960: February 1961. Closed with Enter, the news page's "Wirtschaftnews" shows
# it again.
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
close
wait 10
expect-exit 0
