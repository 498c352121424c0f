# The board's vote from the company page's "Vorstand" in the game firma_spielziel.lab wrote, at three
# levels of the player's money (a free game's votes are its value / 20,000,000): deep in debt the votes
# fall below 0 and the bars show 0 (100 against from y 70); at 40 votes 120 pixels against from y 150 and
# 80 for from y 190; at 99 only two pixels against. Both bars stand on y 270; Enter closes the pop-up.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
geld 0 -100000000
wait 50
expect-dump-line vorstandsstimmen -5
click 49 88
wait 20
click 81 173
wait 50
expect-dump-line panel popup 13 visible
expect-dump-line popup spielziel stimmen 0 gegen 70 200 fuer 270 0
screenshot firma_spielziel_0.png
key Enter
wait 20
expect-dump-line fenster_offen 0
geld 0 800000000
wait 50
expect-dump-line vorstandsstimmen 40
# (A second click on one place waits out the double-click time.)
wait 600
click 81 173
wait 50
expect-dump-line popup spielziel stimmen 40 gegen 150 120 fuer 190 80
screenshot firma_spielziel_40.png
key Enter
wait 20
geld 0 1980000000
wait 50
expect-dump-line vorstandsstimmen 99
wait 600
click 81 173
wait 50
expect-dump-line popup spielziel stimmen 99 gegen 268 2 fuer 72 198
screenshot firma_spielziel_99.png
key Enter
wait 20
expect-dump-line fenster_offen 0
close
wait 10
expect-exit 0
