# The balance sheet in January 1961 of the game firma_bilanz.lab wrote: every row of 1960 booked with a
# loss, a loan of 100,000. Opened by key B: the lines and the loan; a loan taken with line 12 and the
# money line following, one repayment refused while cash is short and done once there is money; the
# money watch redraws it; Enter closes it.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
expect-dump-line jahr 1961
key B
wait 50
expect-dump-line popup bilanz zeile 1 1960 1961
expect-dump-line popup bilanz zeile 2 250.000 80.000
expect-dump-line popup bilanz zeile 3 1.500.000 0
expect-dump-line popup bilanz zeile 6 50.000 0
expect-dump-line popup bilanz zeile 8 12.000 0
expect-dump-line popup bilanz zeile 9 1.000.000 5.000
expect-dump-line popup bilanz zeile 10 -1.877.000 -75.000
expect-dump-line popup bilanz kredit 100.000 zeichnen 1
screenshot firma_bilanz.png
# Take a loan: line 12 and the panel's money line follow at once.
click 330 356
wait 20
expect-dump-line popup bilanz kredit 150.000 zeichnen 1
expect-dump-line geld 0 -1602000
screenshot firma_bilanz_kredit.png
# Repaying needs more than 50,000 in cash: refused in debt, done once the money is there.
# (A second click on one button waits out the double-click time.)
click 330 377
wait 600
expect-dump-line popup bilanz kredit 150.000 zeichnen 1
geld 0 2000000
wait 20
click 330 377
wait 20
expect-dump-line popup bilanz kredit 100.000 zeichnen 1
expect-dump-line geld 0 1950000
screenshot firma_bilanz_getilgt.png
key Enter
wait 20
expect-dump-line fenster_offen 0
expect-dump-line statistik kredit 100000
close
wait 10
expect-exit 0
