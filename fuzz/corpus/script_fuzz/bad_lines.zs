wait 1
move 4095 4095 x
key
