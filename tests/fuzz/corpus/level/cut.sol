O_cut
[1,2,3]
