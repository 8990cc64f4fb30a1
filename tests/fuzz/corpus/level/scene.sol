scene header
O_pier01"x" more
[1.5,2,-3]
#Quat(0,0.5,0,1)
colour=red
--
O_buoy
[0,0,0]
#Quat(1,0,0,0)
--
*_END
