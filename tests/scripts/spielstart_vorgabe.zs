# The setup page's OK with Enter at once: the default settings and capital, then the map view with the
# company name pop-up over it.
wait 100
click 560 129
wait 50
expect-dump-line window FS_SPIELSTART overlay 0 0 640 480 visible active
key Enter
wait 50
expect-dump-line landschaftstyp 1
expect-dump-line gen_berge 2
expect-dump-line gen_hoehe 2
expect-dump-line ereignis_aktiv -1
expect-dump-line geld 0 300000
# The company name is asked first.
expect-dump-line panel popup 21 visible
expect-no-box
close
wait 10
expect-exit 0
